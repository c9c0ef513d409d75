"""The pack's loudness plan: the level every class of sound is mastered to, the bounds the
loudness check holds each file to, and the mixer settings the numbers assume. Loudness is
BS.1770 integrated loudness of the mono file (LUFS), peaks are true peaks (dBTP)."""

from __future__ import annotations

from dataclasses import dataclass


@dataclass(frozen=True)
class Bounds:
    target: float  # LUFS the generator masters to
    low: float  # LUFS, inclusive
    high: float  # LUFS, inclusive
    ceiling: float | None  # dBFS the generator limits the samples to; the tune is not limited
    max_peak: float  # dBTP, inclusive


# The tune sits under everything, the effects above it, a spoken word above both.
PLAN = {
    "music": Bounds(target=-24.0, low=-25.0, high=-23.0, ceiling=None, max_peak=-1.0),
    "effect": Bounds(target=-19.0, low=-21.0, high=-17.0, ceiling=-4.0, max_peak=-1.0),
    "speech": Bounds(target=-15.0, low=-16.0, high=-14.0, ceiling=-1.5, max_peak=-1.0),
}

# What the mixer does with them. Music and effects channels play at one gain, so the files'
# loudness gaps are the gaps heard; while a word is spoken the music is lowered further.
CHANNEL_GAIN_DB = -10.0  # every channel, music included
DUCK_DB = -6.0  # the music, while a spoken word plays
DUCK_ATTACK_S = 0.08  # the music reaches the ducked level this soon after the word starts
DUCK_RELEASE_S = 0.4  # and returns this long after the word ends

# A word must stand this far above the loudest moment of the (ducked) tune.
SPEECH_OVER_MUSIC_LU = 9.0
# The tune plus this many of the loudest other sounds, peak on peak, stay below full scale.
LOUDEST_AT_ONCE = 3
MIX_CEILING_DBFS = 0.0
