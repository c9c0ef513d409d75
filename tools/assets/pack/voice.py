"""The pack's one speaking voice, for the praise, the title and the task instructions:
Festival's HTS voice cmu_us_slt_arctic_hts, a little slower than it talks by default, then
shaped with sox for a small loudspeaker: rumble removed, a touch of warmth, presence where
consonants are heard, and the silence before the words trimmed so a word starts at once."""

from __future__ import annotations

import subprocess

VOICE = "(voice_cmu_us_slt_arctic_hts)"
PACE = 0.88  # below 1 is slower: young children follow a calmer pace
SHAPE = ["highpass", "90", "bass", "+2", "200", "equalizer", "3000", "1.2q", "+3"]
LEAD_IN_S = 0.06


def speak(words, wav, tmp_wav, rate, pace=PACE):
    """Writes the words, spoken, to a mono wav at rate; tmp_wav is scratch space."""
    engine = f'(set! hts_engine_params (append (list (list "-r" {pace})) hts_engine_params))'
    subprocess.run(["text2wave", "-eval", VOICE, "-eval", engine, "-o", tmp_wav],
                   input=words.encode(), check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    lead_in = ["norm", "-1", "silence", "1", "0.002", "-60d", "pad", str(LEAD_IN_S), "0"]
    subprocess.run(["sox", "-R", tmp_wav, "-r", str(rate), "-c", "1", "-b", "16", wav] + SHAPE +
                   lead_in, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
