"""Every sound of the pack: spoken praise (espeak-ng), effects and the tune (sox), all
encoded as small mono MP3 with lame."""

from __future__ import annotations

import os
import subprocess
import tempfile

RATE = 22050

# Praise: file, words, voice variant, speed, pitch. Spelling is tuned for the speech engine.
PRAISE = [
    ("Excellent.mp3", "Excellent!", "en-us+f3", 150, 62),
    ("excellent_01.mp3", "Ex-cellent!", "en-gb+f4", 140, 70),
    ("thatsGreat.mp3", "That's great!", "en-us+f3", 150, 64),
    ("awesome1.mp3", "Awesome!", "en-us+f4", 145, 66),
    ("Awesome.mp3", "Awesome!", "en-gb+f3", 140, 58),
    ("fantastic.mp3", "Fantastic!", "en-us+f3", 150, 66),
    ("good_job_01.mp3", "Good job!", "en-us+f4", 140, 62),
    ("nice.mp3", "Nice!", "en-us+f3", 140, 64),
    ("perfect-04.mp3", "Perfect!", "en-gb+f4", 145, 64),
    ("Superb.mp3", "Superb!", "en-us+f3", 140, 62),
    ("well_done_01.mp3", "Well done!", "en-gb+f3", 140, 62),
    ("woow_01.mp3", "Woww!", "en-us+f4", 120, 74),
    ("TitleOFgame.mp3", "Chaht Corner!", "en-us+f3", 130, 66),
]

# Effects: file, what it is, sox arguments after "sox -n <out>".
EFFECTS = [
    ("PlayButton.mp3", "button click: a short bright pop",
     "synth 0.09 sine 660:1320 fade q 0.005 0.09 0.06 gain -3"),
    ("10 - tools selcet.mp3", "pick-up: a quick rising bloop",
     "synth 0.16 sine 420:980 synth 0.16 sine amod 18 60 fade q 0.01 0.16 0.08 gain -2"),
    ("pop_up_open.mp3", "pop-up opening: a rising whoosh",
     "synth 0.4 sine 300:1400 synth 0.4 sine amod 9 50 fade h 0.02 0.4 0.15 gain -4"),
    ("pop_up_close.mp3", "pop-up closing: a falling whoosh",
     "synth 0.4 sine 1400:300 synth 0.4 sine amod 9 50 fade h 0.02 0.4 0.2 gain -4"),
    ("add_water.mp3", "pouring liquid: bubbling noise, 1.6 s",
     "synth 1.6 brownnoise synth 1.6 sine amod 7 70 bandpass 700 400 fade h 0.15 1.6 0.4 "
     "norm -3"),
    ("add_powder.mp3", "powder shaken: soft rhythmic rustle, 1.4 s",
     "synth 1.4 pinknoise synth 1.4 square amod 6 80 highpass 2500 fade h 0.1 1.4 0.3 norm -6"),
    ("ClockSound.mp3", "clock tick: a short wooden tock",
     "synth 0.12 pluck 1400 synth 0.12 sine amod 2800 40 fade q 0.001 0.12 0.1 norm -2"),
    ("eat 2.mp3", "crunch: crisp noise bursts",
     "synth 0.32 whitenoise synth 0.32 square amod 22 100 lowpass 3500 fade q 0.005 0.32 0.15 "
     "norm -3"),
]


def _run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def encode(wav, mp3, kbps=48, rate="22.05"):
    resample = ["--resample", rate] if rate else []
    _run(["lame", "--quiet", "-m", "m"] + resample + ["-b", str(kbps), "--noreplaygain",
          "--tt", os.path.basename(mp3), wav, mp3])


def speak(out, words, voice, speed, pitch, tmp):
    raw = os.path.join(tmp, "raw.wav")
    wav = os.path.join(tmp, "speech.wav")
    _run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", "180", "-g", "2",
          "-w", raw, words])
    _run(["sox", "-R", raw, "-r", str(RATE), "-c", "1", wav, "bass", "+3", "treble", "-2",
          "reverb", "18", "50", "40", "norm", "-1", "pad", "0.05", "0.1"])
    encode(wav, out)


def effect(out, recipe, tmp):
    wav = os.path.join(tmp, "effect.wav")
    _run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", wav] + recipe.split())
    encode(wav, out)


def chime(out, tmp, notes, step, tail, what_gain="-6"):
    """Bell-like notes one after another, each ringing out under the next."""
    parts = []
    for i, freq in enumerate(notes):
        part = os.path.join(tmp, f"chime{i}.wav")
        _run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", part, "synth", str(tail), "sine",
              str(freq), "synth", str(tail), "sine", "fmod", str(freq * 2), "fade", "p", "0.004",
              str(tail), str(tail * 0.95), "pad", str(i * step), "0"])
        parts.append(part)
    wav = os.path.join(tmp, "chime.wav")
    if len(parts) == 1:
        _run(["sox", "-R", parts[0], wav, "gain", what_gain])
    else:
        _run(["sox", "-R", "-m"] + parts + [wav, "norm", what_gain])
    encode(wav, out)


def make_all(folder):
    from . import music
    made = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, words, voice, speed, pitch in PRAISE:
            speak(os.path.join(folder, name), words, voice, speed, pitch, tmp)
            what = "the game's title said aloud" if name == "TitleOFgame.mp3" else \
                f'spoken praise "{words.replace("-", "").replace("Woww", "Wow")}"'
            made.append((name, what))
        for name, what, recipe in EFFECTS:
            effect(os.path.join(folder, name), recipe, tmp)
            made.append((name, what))
        chime(os.path.join(folder, "next.mp3"), tmp, [1318.5, 1760.0], 0.12, 0.6)
        made.append(("next.mp3", "next button: a two-note chime"))
        chime(os.path.join(folder, "all star .mp3"), tmp,
              [1568.0, 1975.5, 2349.3, 3136.0, 2637.0], 0.07, 0.7, "-4")
        made.append(("all star .mp3", "success sparkle: a quick run of high bells"))
        music.make(os.path.join(folder, "MainSound.mp3"), tmp)
        made.append(("MainSound.mp3", f"cheerful looping tune, {music.LENGTH:.0f} s, seamless"))
    return made
