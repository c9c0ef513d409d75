"""Holds the sound files of an asset folder to the loudness plan (levels.py): every file's
loudness and true peak within its class's bounds, every spoken word far enough above the
ducked tune, and the tune plus the loudest other sounds below full scale at the mixer's gain."""

from __future__ import annotations

import concurrent.futures
import math
import os

from . import levels, loudness, sounds

MANIFESTS = ("manifest.tsv", "manifest-unplayed.tsv")


def listed_sounds(assets):
    """The MP3 files that the folder's manifests name, in their order."""
    files = []
    for manifest in MANIFESTS:
        path = os.path.join(assets, manifest)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            next(f, None)  # the column names
            files += [line.split("\t")[0] for line in f
                      if line.split("\t")[0].lower().endswith(".mp3")]
    return files


def _gain(db):
    return 10.0 ** (db / 20.0)


def _db(gain):
    return 20.0 * math.log10(gain)


def check(assets, out):
    """Prints the level of every sound and each breach of the plan; returns 0 when there is
    none, 1 otherwise."""
    files = listed_sounds(assets)
    if not files:
        out.write(f"loudness check: no sound files listed in {assets}\n")
        return 1
    kinds = {s.file: s.kind for s in sounds.catalogue()}
    problems = [f"no class in the plan: {f}" for f in files if f not in kinds]
    files = [f for f in files if f in kinds]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        measured = dict(zip(files, pool.map(loudness.measure,
                                            [os.path.join(assets, f) for f in files])))

    for f in files:
        kind, level, bounds = kinds[f], measured[f], levels.PLAN[kinds[f]]
        out.write(f"{kind:7s} {level.integrated:6.1f} LUFS  {level.true_peak:5.1f} dBTP  "
                  f"(loudest moment {level.momentary_max:6.1f} LUFS)  {f}\n")
        if not bounds.low <= level.integrated <= bounds.high:
            problems.append(f"{f}: {level.integrated:.1f} LUFS, the {kind} plan allows "
                            f"{bounds.low:.1f} to {bounds.high:.1f}")
        if level.true_peak > bounds.max_peak:
            problems.append(f"{f}: true peak {level.true_peak:.1f} dBTP, the {kind} plan "
                            f"allows {bounds.max_peak:.1f}")

    music = [f for f in files if kinds[f] == "music"]
    others = sorted((f for f in files if kinds[f] != "music"),
                    key=lambda f: measured[f].true_peak, reverse=True)
    if music:
        problems += _speech_over_music(files, kinds, measured, music, out)
        problems += _mix_headroom(measured, music, others, out)

    for problem in problems:
        out.write(f"out of plan: {problem}\n")
    if problems:
        out.write(f"loudness check: {len(problems)} problem(s) among {len(files)} sounds\n")
        return 1
    out.write(f"loudness check: all {len(files)} sounds within the plan\n")
    return 0


def _speech_over_music(files, kinds, measured, music, out):
    tune = max(music, key=lambda f: measured[f].momentary_max)
    ducked = measured[tune].momentary_max + levels.DUCK_DB
    gaps = {f: measured[f].integrated - ducked for f in files if kinds[f] == "speech"}
    if not gaps:
        return []
    quietest = min(gaps, key=gaps.get)
    out.write(f"speech over the ducked tune's loudest moment: at least {gaps[quietest]:.1f} LU "
              f"({quietest}); the plan asks {levels.SPEECH_OVER_MUSIC_LU:.1f}\n")
    return [f"{f}: {gap:.1f} LU over the ducked tune {tune}, the plan asks "
            f"{levels.SPEECH_OVER_MUSIC_LU:.1f}"
            for f, gap in gaps.items() if gap < levels.SPEECH_OVER_MUSIC_LU]


def _mix_headroom(measured, music, others, out):
    tune = max(music, key=lambda f: measured[f].true_peak)
    together = [tune] + others[:levels.LOUDEST_AT_ONCE]
    peak = _db(sum(_gain(measured[f].true_peak) for f in together) *
               _gain(levels.CHANNEL_GAIN_DB))
    out.write(f"{' + '.join(together)}, peak on peak at {levels.CHANNEL_GAIN_DB:.1f} dB: "
              f"{peak:.1f} dBFS; the plan allows {levels.MIX_CEILING_DBFS:.1f}\n")
    if peak <= levels.MIX_CEILING_DBFS:
        return []
    return [f"the mix of {' + '.join(together)} reaches {peak:.1f} dBFS at "
            f"{levels.CHANNEL_GAIN_DB:.1f} dB a channel, the plan allows "
            f"{levels.MIX_CEILING_DBFS:.1f}"]
