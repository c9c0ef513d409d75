"""Every sound of the pack: the spoken words in the pack's one voice, the effects and chimes
(sox) and the tune, each mastered to its class's level in the loudness plan and encoded as
small mono MP3 with lame."""

from __future__ import annotations

import os
import subprocess
import tempfile
from dataclasses import dataclass

from . import mastering, voice

RATE = 22050

# Praise and the title: file, words, pace (below 1 is slower). Files that say the same word
# are paced apart so that the cycle does not repeat itself exactly.
PRAISE = [
    ("Excellent.mp3", "Excellent!", 0.88),
    ("excellent_01.mp3", "Excellent!", 0.8),
    ("thatsGreat.mp3", "That's great!", 0.88),
    ("awesome1.mp3", "Awesome!", 0.84),
    ("Awesome.mp3", "Awesome!", 0.88),
    ("fantastic.mp3", "Fantastic!", 0.88),
    ("good_job_01.mp3", "Good job!", 0.88),
    ("nice.mp3", "Nice!", 0.85),
    ("perfect-04.mp3", "Perfect!", 0.88),
    ("Superb.mp3", "Superb!", 0.85),
    ("well_done_01.mp3", "Well done!", 0.88),
    ("woow_01.mp3", "Wow!", 0.75),
    ("TitleOFgame.mp3", "Chaat Corner!", 0.85),
]

# What each task pop-up says aloud, in friendlier words than its label: file, label, words,
# pace. A pop-up closes 3.3 s after its words start, so the longest, whose drawn-out "add"
# takes a moment more, is said a little quicker to be done by then.
INSTRUCTIONS = [
    ("say_add_ingredients.mp3", "Add ingredient into Pan and Mix it..",
     "Add the ingredients into the pan, and mix them up!", 0.95),
    ("say_choose_flavour.mp3", "Choose Your Favorite Flavor of Pani...",
     "Choose your favourite flavour of pani!", voice.PACE),
    ("say_tap_to_eat.mp3", "Tap to Eat...", "Tap, tap, tap to eat!", voice.PACE),
]
# Every pop-up speaks its text, so the game loads these files (False would list them apart,
# in assets/manifest-unplayed.tsv).
INSTRUCTIONS_PLAYED = True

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

# Bell-like notes one after another: file, what it is, notes (Hz), seconds apart, ring.
CHIMES = [
    ("next.mp3", "next button: a two-note chime", [1318.5, 1760.0], 0.12, 0.6),
    ("all star .mp3", "success sparkle: a quick run of high bells",
     [1568.0, 1975.5, 2349.3, 3136.0, 2637.0], 0.07, 0.7),
]

MUSIC = "MainSound.mp3"
SPEECH_KBPS = 64
EFFECT_KBPS = 48


@dataclass(frozen=True)
class Sound:
    file: str
    what: str
    kind: str  # the class of the loudness plan: "speech", "effect" or "music"
    played: bool  # loaded by the game; the rest is listed apart


def catalogue():
    """Every sound of the pack, without making any."""
    from . import music
    sounds = [Sound(name, "the game's title said aloud" if name == "TitleOFgame.mp3" else
                    f'spoken praise "{words}"', "speech", True) for name, words, _ in PRAISE]
    sounds += [Sound(name, f'spoken task "{words}" (pop-up "{label}")', "speech",
                     INSTRUCTIONS_PLAYED) for name, label, words, _ in INSTRUCTIONS]
    sounds += [Sound(name, what, "effect", True) for name, what, _ in EFFECTS]
    sounds += [Sound(name, what, "effect", True) for name, what, *_ in CHIMES]
    sounds.append(Sound(MUSIC, f"cheerful looping tune, {music.LENGTH:.0f} s, seamless",
                        "music", True))
    return sounds


def _run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def _effect(wav, recipe):
    _run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", wav] + recipe.split())


def _chime(wav, tmp, notes, step, ring):
    """Each note rings out under the next."""
    parts = []
    for i, freq in enumerate(notes):
        part = os.path.join(tmp, f"chime{i}.wav")
        _run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", part, "synth", str(ring), "sine",
              str(freq), "synth", str(ring), "sine", "fmod", str(freq * 2), "fade", "p", "0.004",
              str(ring), str(ring * 0.95), "pad", str(i * step), "0"])
        parts.append(part)
    if len(parts) == 1:
        _run(["sox", "-R", parts[0], "-b", "16", wav])
    else:
        _run(["sox", "-R", "-m"] + parts + ["-b", "16", wav, "norm", "-1"])


def make_all(folder):
    """Writes every sound of the catalogue into folder and returns the catalogue."""
    from . import music
    with tempfile.TemporaryDirectory() as tmp:
        wav, scratch = os.path.join(tmp, "sound.wav"), os.path.join(tmp, "scratch.wav")
        spoken = PRAISE + [(name, words, pace) for name, _, words, pace in INSTRUCTIONS]
        for name, words, pace in spoken:
            voice.speak(words, wav, scratch, RATE, pace)
            mastering.master(wav, os.path.join(folder, name), "speech", SPEECH_KBPS)
        for name, _, recipe in EFFECTS:
            _effect(wav, recipe)
            mastering.master(wav, os.path.join(folder, name), "effect", EFFECT_KBPS)
        for name, _, notes, step, ring in CHIMES:
            _chime(wav, tmp, notes, step, ring)
            mastering.master(wav, os.path.join(folder, name), "effect", EFFECT_KBPS)
        music.make(os.path.join(folder, MUSIC), tmp)
    return catalogue()
