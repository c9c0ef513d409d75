"""The menu and kitchen tune: 16 bars at 120 beats a minute (32 s), bar 16 leading back
into bar 1 so the loop has no seam. Every note is synthesised by sox."""

from __future__ import annotations

import os
import subprocess

from . import mastering

RATE = 24000  # a quarter second is a whole number of samples, so bars join exactly
EIGHTH = 0.25
BARS = 16
LENGTH = BARS * 8 * EIGHTH
KBPS = 64

CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "F", "C", "Dm", "G"]
TRIADS = {"C": (48, 52, 55), "G": (43, 47, 50), "Am": (45, 48, 52), "F": (41, 45, 48),
          "Dm": (50, 53, 57)}

A1 = [(76, 1), (79, 1), (76, 1), (72, 1), (74, 2), (76, 2)]
A2 = [(74, 1), (71, 1), (74, 1), (79, 1), (77, 2), (74, 2)]
# (midi note or None for a rest, length in eighths); each bar adds up to 8.
MELODY = [
    A1, A2,
    [(72, 1), (76, 1), (81, 1), (76, 1), (84, 2), (81, 2)],
    [(81, 1), (79, 1), (77, 1), (76, 1), (77, 4)],
    A1, A2,
    [(84, 1), (81, 1), (77, 1), (81, 1), (79, 1), (77, 1), (76, 1), (74, 1)],
    [(74, 2), (71, 2), (79, 4)],
    [(76, 2), (81, 1), (81, 1), (79, 2), (76, 2)],
    [(77, 2), (81, 1), (81, 1), (84, 2), (81, 2)],
    [(79, 1), (76, 1), (79, 1), (84, 1), (76, 4)],
    [(74, 1), (76, 1), (77, 1), (79, 1), (81, 2), (83, 2)],
    [(84, 2), (81, 2), (77, 2), (81, 2)],
    [(79, 2), (76, 2), (72, 2), (76, 2)],
    [(77, 1), (76, 1), (74, 1), (77, 1), (81, 2), (77, 2)],
    [(79, 2), (None, 2), (71, 1), (74, 1), (77, 1), (None, 1)],
]


def hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def _sox(args):
    subprocess.run(["sox", "-R"] + args, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def _note(path, seconds, tone, gain):
    if tone is None:
        _sox(["-n", "-r", str(RATE), "-c", "1", path, "trim", "0", f"{seconds}"])
    else:
        _sox(["-n", "-r", str(RATE), "-c", "1", path, "synth", f"{seconds}"] + tone +
             ["fade", "q", "0.005", f"{seconds}", f"{seconds * 0.6:.3f}", "gain", str(gain)])


def _voice(tmp, name, notes):
    """Concatenates (seconds, tone, gain) notes into one file."""
    files = []
    for i, (seconds, tone, gain) in enumerate(notes):
        path = os.path.join(tmp, f"{name}{i:03d}.wav")
        _note(path, seconds, tone, gain)
        files.append(path)
    out = os.path.join(tmp, f"{name}.wav")
    _sox(files + [out])
    return out


def _drums(tmp):
    kick = os.path.join(tmp, "kick.wav")
    snare = os.path.join(tmp, "snare.wav")
    hat = os.path.join(tmp, "hat.wav")
    _sox(["-n", "-r", str(RATE), "-c", "1", kick, "synth", "0.25", "sine", "110:40", "fade", "q",
          "0.002", "0.25", "0.2", "gain", "-4"])
    _sox(["-n", "-r", str(RATE), "-c", "1", snare, "synth", "0.12", "whitenoise", "bandpass",
          "1800", "900", "fade", "q", "0.002", "0.12", "0.1", "gain", "-14", "pad", "0", "0.13"])
    _sox(["-n", "-r", str(RATE), "-c", "1", hat, "synth", "0.05", "whitenoise", "highpass",
          "7000", "fade", "q", "0.001", "0.05", "0.045", "gain", "-20", "pad", "0", "0.2"])
    bar = os.path.join(tmp, "drumbar.wav")
    _sox([kick, hat, snare, hat, kick, hat, snare, hat, bar])
    out = os.path.join(tmp, "drums.wav")
    _sox([bar, out, "repeat", str(BARS - 1)])
    return out


def make(mp3, tmp):
    melody = [(n * EIGHTH, None if m is None else ["pluck", f"{hz(m):.2f}"], -9)
              for bar in MELODY for m, n in bar]
    bass = []
    for chord in CHORDS:
        root, _, fifth = TRIADS[chord]
        for note in (root - 12, fifth - 12, root - 12, fifth - 12):
            bass.append((2 * EIGHTH, ["triangle", f"{hz(note):.2f}"], -12))
    pads = [(8 * EIGHTH, sum((["sine", f"{hz(n + 12):.2f}"] for n in TRIADS[c]), []), -26)
            for c in CHORDS]
    voices = [_voice(tmp, "melody", melody), _voice(tmp, "bass", bass),
              _pad_voice(tmp, pads), _drums(tmp)]
    wav = os.path.join(tmp, "tune.wav")
    _sox(["-m"] + voices + ["-b", "16", wav, "trim", "0", f"{LENGTH}", "norm", "-2"])
    mastering.master(wav, mp3, "music", KBPS)


def _pad_voice(tmp, pads):
    files = []
    for i, (seconds, tones, gain) in enumerate(pads):
        path = os.path.join(tmp, f"pad{i:02d}.wav")
        chord = os.path.join(tmp, f"chord{i:02d}.wav")
        _sox(["-n", "-r", str(RATE), "-c", str(len(tones) // 2), chord, "synth", f"{seconds}"] +
             tones)
        _sox([chord, "-c", "1", path, "remix", "-", "fade", "h", "0.2", f"{seconds}", "0.4",
              "gain", str(gain)])
        files.append(path)
    out = os.path.join(tmp, "pads.wav")
    _sox(files + [out])
    return out
