"""Particle files in the XML plist form of particle editors, each embedding its picture."""

from __future__ import annotations

import base64
import gzip
from xml.sax.saxutils import escape

from . import palette as p
from . import render
from . import svg

# White, so the emitter's colours tint it, with a dark rim that keeps it clear on the pale
# kitchen and menu walls.
STAR = (svg.poly(svg.star_points(32, 34, 28, 12.5), "#ffffff", width=3.5) +
        svg.shine(25, 27, 6, 4, 0.9))
PUFF = svg.circle(32, 32, 28, "#ffffff", stroke=None, extra='opacity="0.9"')
GRAIN = svg.ellipse(16, 16, 13, 9, "#ffffff", stroke=None)
BUBBLE = (svg.circle(32, 32, 27, "#ffffff", stroke="#ffffff", width=4, extra='fill-opacity="0.2"') +
          svg.shine(22, 22, 8, 5, 0.9))


def _rgba(hex_colour, alpha):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)] + [alpha]


# Each row: file, what it shows, its picture (64 px unless grain), and the emitter values.
# An emitter sends out maxParticles per lifespan while it runs, so a short burst needs a
# large maximum: the stars' 1100 per 2 s for a quarter second are about 140 stars.
EFFECTS = [
    ("explosion_0.plist", "celebration burst of big bright stars for every success: thrown "
     "out in a quarter second, they fall and fade over about two seconds", STAR, 64,
     dict(maxParticles=1100, duration=0.25, particleLifespan=2.0, particleLifespanVariance=0.35,
          angle=90, angleVariance=180, speed=240, speedVariance=90, gravityy=-190,
          sourcePositionVariancex=24, sourcePositionVariancey=24,
          startParticleSize=64, startParticleSizeVariance=16, finishParticleSize=30,
          rotationStart=0, rotationStartVariance=180, rotationEnd=360, rotationEndVariance=180,
          start=_rgba(p.YELLOW, 1.0), startVar=[0.0, 0.16, 0.5, 0.0],
          finish=_rgba(p.ORANGE, 0.6))),
    ("Bg_Particle.plist", "endless slow bubbles floating up the menu", BUBBLE, 64,
     dict(maxParticles=30, duration=-1, particleLifespan=7.0, particleLifespanVariance=2.0,
          angle=90, angleVariance=20, speed=45, speedVariance=15, sourcePositionVariancex=260,
          sourcePositionVariancey=300, startParticleSize=40, startParticleSizeVariance=24,
          finishParticleSize=56, start=_rgba(p.WHITE, 0.8), finish=_rgba(p.WHITE, 0.0))),
    ("flour.plist", "white powder dust falling while flour or salt pours (4 s)", PUFF, 64,
     dict(maxParticles=120, duration=4.0, particleLifespan=1.2, particleLifespanVariance=0.4,
          angle=270, angleVariance=25, speed=70, speedVariance=30, gravityy=-120,
          sourcePositionVariancex=18, sourcePositionVariancey=6, startParticleSize=16,
          startParticleSizeVariance=8, finishParticleSize=30, start=_rgba(p.WHITE, 0.9),
          finish=_rgba(p.WHITE, 0.0))),
    ("Suji.plist", "semolina grains falling while suji pours (4 s)", GRAIN, 32,
     dict(maxParticles=120, duration=4.0, particleLifespan=1.1, particleLifespanVariance=0.3,
          angle=270, angleVariance=18, speed=90, speedVariance=30, gravityy=-260,
          sourcePositionVariancex=16, sourcePositionVariancey=4, startParticleSize=9,
          startParticleSizeVariance=3, finishParticleSize=7, rotationStart=0,
          rotationStartVariance=180, rotationEnd=180, start=_rgba(p.SUJI, 1.0),
          startVar=[0.05, 0.05, 0.05, 0.0], finish=_rgba("#d9b56a", 0.2))),
    ("Marchu2.plist", "red chilli specks falling with the tomato spoonful (4 s)", GRAIN, 32,
     dict(maxParticles=90, duration=4.0, particleLifespan=1.0, particleLifespanVariance=0.3,
          angle=270, angleVariance=30, speed=80, speedVariance=30, gravityy=-240,
          sourcePositionVariancex=22, sourcePositionVariancey=4, startParticleSize=8,
          startParticleSizeVariance=3, finishParticleSize=6, rotationStart=0,
          rotationStartVariance=180, start=_rgba(p.RED, 1.0), startVar=[0.1, 0.08, 0.05, 0.0],
          finish=_rgba(p.TOMATO_DARK, 0.3))),
]


def _entry(key, value):
    if isinstance(value, str):
        return f"\t<key>{key}</key>\n\t<string>{escape(value)}</string>\n"
    if isinstance(value, int):
        return f"\t<key>{key}</key>\n\t<integer>{value}</integer>\n"
    return f"\t<key>{key}</key>\n\t<real>{value:g}</real>\n"


def plist(file_name, picture_svg, size, values):
    png = render.png_bytes(svg.document(size, size, picture_svg))
    data = base64.b64encode(gzip.compress(png, mtime=0)).decode("ascii")
    colours = {}
    for prefix, key in (("startColor", "start"), ("startColorVariance", "startVar"),
                        ("finishColor", "finish"), ("finishColorVariance", "finishVar")):
        rgba = values.get(key, [0.0, 0.0, 0.0, 0.0])
        for channel, v in zip(("Red", "Green", "Blue", "Alpha"), rgba):
            colours[prefix + channel] = float(v)
    defaults = dict(emitterType=0, blendFuncSource=770, blendFuncDestination=771,
                    gravityx=0.0, gravityy=0.0, sourcePositionVariancex=0.0,
                    sourcePositionVariancey=0.0, radialAcceleration=0.0, radialAccelVariance=0.0,
                    tangentialAcceleration=0.0, tangentialAccelVariance=0.0,
                    startParticleSizeVariance=0.0, finishParticleSizeVariance=0.0,
                    rotationStart=0.0, rotationStartVariance=0.0, rotationEnd=0.0,
                    rotationEndVariance=0.0, particleLifespanVariance=0.0, angleVariance=0.0,
                    speedVariance=0.0, maxRadius=0.0, maxRadiusVariance=0.0, minRadius=0.0,
                    rotatePerSecond=0.0, rotatePerSecondVariance=0.0)
    fields = dict(defaults)
    fields.update({k: v for k, v in values.items() if k not in ("start", "startVar", "finish",
                                                                 "finishVar")})
    fields.update(colours)
    for k in list(fields):
        if k in ("maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"):
            fields[k] = int(fields[k])
        else:
            fields[k] = float(fields[k])
    fields["configName"] = file_name.rsplit(".", 1)[0]
    fields["textureFileName"] = file_name.rsplit(".", 1)[0] + "_texture.png"
    fields["textureImageData"] = data
    body = "".join(_entry(k, fields[k]) for k in sorted(fields))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<plist version="1.0">\n<dict>\n' + body + "</dict>\n</plist>\n")
