"""The loudness meter against signals of known loudness, the limiter, and the pack's check
against small packs with one fault each."""

import io
import math
import os
import tempfile
import unittest

from pack import loudness, loudness_check, mastering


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


class LimiterTest(unittest.TestCase):
    def test_peaks_meet_the_ceiling_and_the_quiet_part_is_untouched(self):
        rate = 22050
        quiet, loud = tone(-20.0, 0.5, rate), tone(0.0, 0.05, rate)
        limited = mastering.limit(quiet + loud + quiet, rate, -6.0)
        self.assertLessEqual(max(map(abs, limited)), 10 ** (-6.0 / 20) + 1e-9)
        self.assertEqual(limited[:rate // 4], quiet[:rate // 4])


class PackCheckTest(unittest.TestCase):
    """Small packs of tones at a given loudness, some with a short loud burst in the middle."""

    RATE = 22050
    GOOD = {"MainSound.mp3": -24.0, "nice.mp3": -15.0, "PlayButton.mp3": -19.0}

    def sound(self, lufs, burst_dbfs=None):
        samples = tone(lufs + 3.01, 1.0, self.RATE)
        if burst_dbfs is not None:
            middle = self.RATE // 2
            samples[middle:middle + 22] = tone(burst_dbfs, 0.001, self.RATE, freq=5000.0)
        return samples

    def check(self, sounds):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "manifest.tsv"), "w", encoding="utf-8") as f:
                f.write("file\tkind\twidth\theight\tdescription\n")
                for name, level in sounds.items():
                    wav = os.path.join(folder, "sound.wav")
                    args = level if isinstance(level, tuple) else (level,)
                    mastering.write_wav(wav, self.sound(*args), self.RATE)
                    mastering.encode(wav, os.path.join(folder, name), 64)
                    f.write(f"{name}\tmp3\t\t\ttone\n")
            out = io.StringIO()
            return loudness_check.check(folder, out), out.getvalue()

    def test_a_pack_within_the_plan_passes(self):
        result, report = self.check(self.GOOD)
        self.assertEqual(result, 0, report)
        self.assertIn("loudness check: all 3 sounds within the plan", report)

    def test_a_folder_without_sounds_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            out = io.StringIO()
            self.assertEqual(loudness_check.check(folder, out), 1)
            self.assertIn("no sound files listed in", out.getvalue())

    def test_each_fault_is_named(self):
        cases = [
            ({"PlayButton.mp3": -12.0},
             r"PlayButton\.mp3: -12\.\d LUFS, the effect plan allows -21\.0 to -17\.0"),
            ({"MainSound.mp3": -20.0},
             r"MainSound\.mp3: -20\.\d LUFS, the music plan allows -25\.0 to -23\.0"),
            ({"nice.mp3": (-15.0, -0.3)},
             r"nice\.mp3: true peak -0\.\d dBTP, the speech plan allows -1\.0"),
            ({"nice.mp3": -22.0},
             r"nice\.mp3: 8\.0 LU over the ducked tune MainSound\.mp3, the plan asks 9\.0"),
            ({"MainSound.mp3": (-24.0, -1.3), "Excellent.mp3": (-15.0, -1.3),
              "Superb.mp3": (-15.0, -1.4), "fantastic.mp3": (-15.0, -1.5)},
             r"the mix of MainSound\.mp3 \+ Excellent\.mp3 \+ Superb\.mp3 \+ fantastic\.mp3 "
             r"reaches 0\.\d dBFS at -10\.0 dB a channel, the plan allows 0\.0"),
            ({"mystery.mp3": -19.0}, r"no class in the plan: mystery\.mp3"),
        ]
        for change, expected in cases:
            with self.subTest(expected):
                result, report = self.check({**self.GOOD, **change})
                self.assertEqual(result, 1, report)
                self.assertRegex(report, "out of plan: " + expected)


if __name__ == "__main__":
    unittest.main()
