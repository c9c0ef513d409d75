"""The loudness meter against signals of known loudness."""

import math
import unittest

from pack import loudness


def tone(peak_dbfs, seconds, rate, freq=997.0, phase=0.0):
    amplitude = 10.0 ** (peak_dbfs / 20.0)
    return [amplitude * math.sin(2.0 * math.pi * freq * i / rate + phase)
            for i in range(round(seconds * rate))]


class MeterTest(unittest.TestCase):
    def test_known_signals_read_their_loudness(self):
        # A mono sine reads 3.01 dB below its peak; the gate drops what lies 10 LU under the
        # rest, and a sound shorter than a block is one block padded with silence.
        cases = [
            ("997 Hz at -20 dBFS", 16000, tone(-20.0, 3.0, 16000), -23.0),
            ("997 Hz at -20 dBFS, 22.05 kHz", 22050, tone(-20.0, 3.0, 22050), -23.0),
            ("-33/-20/-33 dBFS for 10/60/10 s", 16000, tone(-33.0, 10.0, 16000) +
             tone(-20.0, 60.0, 16000) + tone(-33.0, 10.0, 16000), -23.0),
            ("0.1 s at -20 dBFS", 16000, tone(-20.0, 0.1, 16000), -29.0),
        ]
        for what, rate, samples, expected in cases:
            with self.subTest(what):
                self.assertAlmostEqual(loudness.integrated(samples, rate), expected, delta=0.1)

    def test_silence_has_no_loudness(self):
        self.assertEqual(loudness.integrated([0.0] * 8000, 8000), -math.inf)

    def test_true_peak_finds_the_peak_between_samples(self):
        # A quarter-rate sine sampled 45 degrees off its crests: the samples reach -9.03 dBFS,
        # the wave itself -6.02.
        samples = tone(-6.02, 0.1, 48000, freq=12000.0, phase=math.pi / 4)
        self.assertAlmostEqual(max(map(abs, samples)), 10 ** (-9.03 / 20), delta=1e-3)
        self.assertAlmostEqual(loudness.true_peak(samples), -6.02, delta=0.15)


if __name__ == "__main__":
    unittest.main()
