"""The pack's one speaking voice, for the praise, the title and the task instructions:
Festival's HTS voice cmu_us_slt_arctic_hts, a little slower than it talks by default and a
little lower, with its own pronunciation of the few words it says unclearly, then shaped with
sox for a small loudspeaker: rumble removed, a touch of warmth, presence where consonants are
heard, and the silence before the words trimmed so a word starts at once."""

from __future__ import annotations

import subprocess

VOICE = "(voice_cmu_us_slt_arctic_hts)"
PACE = 0.88  # below 1 is slower: young children follow a calmer pace
# The voice is resampled two semitones lower, its formants with it, and synthesised that much
# faster, so the pace stays as set. Its /w/, its /u/ and its short /i/ sit high; lowered, "wow",
# "choose" and "mix" are heard as those words and not as "while", "she is" and "makes".
LOWER_BY_SEMITONES = 2
SHAPE = ["highpass", "90", "bass", "+2", "200", "equalizer", "3000", "1.2q", "+3"]
LEAD_IN_S = 0.06

# Words the voice's own dictionary says less clearly, as the pack wants them said: word,
# syllables of phones with their stress. "add" with its vowel drawn out, so that it stands
# apart from "and"; "awesome" with a full second vowel; "into" stressed on its first
# syllable; and the two dish words the way a street stall calls them.
PRONUNCIATIONS = [
    ("add", "((ae ae d) 1)"),
    ("awesome", "((ao) 1) ((s ah m) 0)"),
    ("into", "((ih n) 1) ((t uw) 0)"),
    ("chaat", "((ch aa t) 1)"),
    ("pani", "((p aa) 1) ((n iy) 0)"),
]


def lowering():
    """The resampling factor that lowers the voice by LOWER_BY_SEMITONES."""
    return 2.0 ** (-LOWER_BY_SEMITONES / 12.0)


def _festival_setup(pace):
    rate = pace / lowering()  # resampling slows the speech by the same factor it lowers it
    engine = f'(set! hts_engine_params (append (list (list "-r" {rate:.5f})) hts_engine_params))'
    words = [f'(lex.add.entry (list "{w}" nil (quote ({syllables}))))'
             for w, syllables in PRONUNCIATIONS]
    return [VOICE, engine] + words


def speak(words, wav, tmp_wav, rate, pace=PACE):
    """Writes the words, spoken, to a mono wav at rate; tmp_wav is scratch space."""
    evals = [arg for setup in _festival_setup(pace) for arg in ("-eval", setup)]
    subprocess.run(["text2wave"] + evals + ["-o", tmp_wav], input=words.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lead_in = ["norm", "-1", "silence", "1", "0.002", "-60d", "pad", str(LEAD_IN_S), "0"]
    subprocess.run(["sox", "-R", tmp_wav, "-r", str(rate), "-c", "1", "-b", "16", wav, "speed",
                    f"{lowering():.5f}"] + SHAPE + lead_in, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
