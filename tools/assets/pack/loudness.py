"""Loudness and peak of a mono sound as ITU-R BS.1770-4 and EBU R128 define them: K-weighted,
gated integrated loudness in LUFS, the loudest momentary (400 ms) loudness, and the true peak
in dBTP (4x oversampled). Standard-library Python; MP3 files are decoded with lame."""

from __future__ import annotations

import array
import math
import os
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass

BLOCK = 0.4  # gating block, seconds
STEP = 0.1  # blocks overlap by 75 %
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
OVERSAMPLE = 4
TAPS_PER_PHASE = 12
SILENCE = -math.inf


@dataclass(frozen=True)
class Level:
    integrated: float  # LUFS
    momentary_max: float  # LUFS, the loudest 400 ms block
    true_peak: float  # dBTP
    seconds: float


def _db(power):
    return 10.0 * math.log10(power) if power > 0.0 else SILENCE


def _k_weighting(rate):
    """The two biquads of the K filter (high shelf, then high pass) for any sample rate, from
    the analogue prototype of the 48 kHz coefficients that BS.1770 tabulates."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10.0 ** (3.999843853973347 / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1.0 + k / q + k * k
    high_pass = (1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, high_pass


def _weighted_squares(samples, rate):
    (b0, b1, b2, a1, a2), (c0, c1, c2, d1, d2) = _k_weighting(rate)
    out = array.array("d", bytes(8 * len(samples)))
    x1 = x2 = y1 = y2 = z1 = z2 = 0.0
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        z = c0 * y + c1 * y1 + c2 * y2 - d1 * z1 - d2 * z2
        x2, x1, y2, y1, z2, z1 = x1, x, y1, y, z1, z
        out[i] = z * z
    return out


def block_powers(samples, rate):
    """Mean K-weighted power of every 400 ms block, 100 ms apart; a sound shorter than one
    block counts as one block padded with silence."""
    squares = _weighted_squares(samples, rate)
    size, step = round(BLOCK * rate), round(STEP * rate)
    if len(squares) < size:
        return [sum(squares) / size]
    running = [0.0]
    total = 0.0
    for s in squares:
        total += s
        running.append(total)
    return [(running[start + size] - running[start]) / size
            for start in range(0, len(squares) - size + 1, step)]


def gated_loudness(powers):
    loud = [p for p in powers if -0.691 + _db(p) > ABSOLUTE_GATE]
    if not loud:
        return SILENCE
    threshold = -0.691 + _db(sum(loud) / len(loud)) + RELATIVE_GATE
    kept = [p for p in loud if -0.691 + _db(p) > threshold]
    return -0.691 + _db(sum(kept) / len(kept))


def integrated(samples, rate):
    return gated_loudness(block_powers(samples, rate))


def _interpolator():
    """Polyphase windowed-sinc filters for the three in-between points of 4x oversampling."""
    half = TAPS_PER_PHASE // 2
    phases = []
    for phase in range(1, OVERSAMPLE):
        taps = []
        for k in range(-half + 1, half + 1):
            t = k - phase / OVERSAMPLE  # distance of the tap from the new point, in samples
            window = 0.5 + 0.5 * math.cos(math.pi * t / half)
            taps.append(math.sin(math.pi * t) / (math.pi * t) * window)
        phases.append(taps)
    return half, phases


def true_peak(samples):
    """The largest magnitude of the 4x oversampled signal. Stretches are interpolated loudest
    first, and only while their loudest sample, times the filter's gain bound, could still beat
    the peak found so far; a long steady tone, where every stretch could, is the slowest."""
    half, phases = _interpolator()
    bound = max(sum(abs(t) for t in taps) for taps in phases)
    n = len(samples)
    stretch = 64
    starts = range(0, n, stretch)
    reach = [max(map(abs, samples[max(0, s - half):s + stretch + half])) for s in starts]
    peak = max(reach, default=0.0)
    for reached, start in sorted(zip(reach, starts), reverse=True):
        if reached * bound <= peak:
            break
        for i in range(start, min(n, start + stretch)):
            # the new points lie between samples i and i+1; the taps reach i-half+1 .. i+half
            near = [samples[j] if 0 <= j < n else 0.0 for j in range(i - half + 1, i + half + 1)]
            for taps in phases:
                peak = max(peak, abs(sum(t * s for t, s in zip(taps, near))))
    return 20.0 * math.log10(peak) if peak > 0.0 else SILENCE


def read_wav(path):
    with wave.open(path, "rb") as f:
        if f.getsampwidth() != 2:
            raise ValueError(f"{path}: only 16-bit sound files are measured")
        channels, rate = f.getnchannels(), f.getframerate()
        data = array.array("h", f.readframes(f.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    if channels > 1:  # the pack is mono; a stereo stand-in is measured as its down-mix
        data = [sum(data[i:i + channels]) / channels for i in range(0, len(data), channels)]
    return [s / 32768.0 for s in data], rate


def read(path):
    """The samples and rate of a WAV file, or of an MP3 file decoded the way lame decodes it."""
    if not path.lower().endswith(".mp3"):
        return read_wav(path)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "decoded.wav")
        subprocess.run(["lame", "--quiet", "--decode", path, wav], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return read_wav(wav)


def level(samples, rate):
    powers = block_powers(samples, rate)
    return Level(gated_loudness(powers), -0.691 + _db(max(powers)), true_peak(samples),
                 len(samples) / rate)


def measure(path):
    return level(*read(path))
