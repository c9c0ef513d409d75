"""Brings a rendered sound to its class's level in the plan: a gain to the target loudness, a
look-ahead peak limiter at the class's ceiling, and the MP3 encode, checked after decoding."""

from __future__ import annotations

import array
import math
import os
import subprocess
import sys
import wave

from . import levels, loudness

LIMITER_WINDOW_S = 0.005  # about one voice period, so the gain does not ripple with it
LIMITER_RELEASE_S = 0.06
PASSES = 8  # gain, limit and encode again while the result misses the target
TOLERANCE_LU = 0.05


def _db_to_gain(db):
    return 10.0 ** (db / 20.0)


def _sliding_min(values, half):
    """The minimum of values[i-half .. i+half] for every i (a monotonic queue)."""
    out = [0.0] * len(values)
    queue = []  # indices whose values increase
    head = 0
    n = len(values)
    for j in range(n + half):
        if j < n:
            while len(queue) > head and values[queue[-1]] >= values[j]:
                queue.pop()
            queue.append(j)
        i = j - half
        if i >= 0:
            while queue[head] < i - half:
                head += 1
            out[i] = values[queue[head]]
    return out


def limit(samples, rate, ceiling_db):
    """Scales the samples down where they would pass the ceiling. The needed gain is spread
    over a window on either side of each peak, so it moves smoothly and still meets every
    sample; it recovers at the release rate."""
    ceiling = _db_to_gain(ceiling_db)
    needed = [min(1.0, ceiling / abs(s)) if s else 1.0 for s in samples]
    half = max(1, round(LIMITER_WINDOW_S * rate / 2))
    floor = _sliding_min(needed, half)
    running, total = [0.0], 0.0
    for value in floor:
        total += value
        running.append(total)
    n = len(floor)
    recover = 1.0 - math.exp(-1.0 / (LIMITER_RELEASE_S * rate))
    gain, out = 1.0, []
    for i, s in enumerate(samples):
        lo, hi = max(0, i - half), min(n, i + half + 1)
        smooth = (running[hi] - running[lo]) / (hi - lo)
        gain = min(smooth, gain + (1.0 - gain) * recover)
        out.append(s * gain)
    return out


def write_wav(path, samples, rate):
    data = array.array("h", (max(-32768, min(32767, round(s * 32768.0))) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(data.tobytes())


def encode(wav, mp3, kbps):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(kbps), "--noreplaygain",
                    "--tt", os.path.basename(mp3), wav, mp3], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def master(wav, mp3, kind, kbps):
    """Writes mp3 from wav at the plan's level for kind ("music", "effect", "speech"), measured
    on the decoded MP3, since encoding moves the level a little. A class without a ceiling (the
    tune, whose two ends must still join) is only scaled. Stops the build when the result is
    out of bounds."""
    bounds = levels.PLAN[kind]
    source, rate = loudness.read_wav(wav)
    mastered = os.path.splitext(wav)[0] + ".mastered.wav"
    offset = bounds.target - loudness.level(source, rate).integrated
    for _ in range(PASSES):
        samples = [s * _db_to_gain(offset) for s in source]
        if bounds.ceiling is not None:
            samples = limit(samples, rate, bounds.ceiling)
        write_wav(mastered, samples, rate)
        encode(mastered, mp3, kbps)
        result = loudness.measure(mp3)
        if abs(result.integrated - bounds.target) <= TOLERANCE_LU:
            break
        offset += bounds.target - result.integrated
    if not (bounds.low <= result.integrated <= bounds.high and result.true_peak <= bounds.max_peak):
        raise SystemExit(f"{os.path.basename(mp3)}: {result.integrated:.1f} LUFS, "
                         f"{result.true_peak:.1f} dBTP is outside the {kind} plan")
    return result
