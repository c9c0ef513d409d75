"""How many words of the spoken files a speech recogniser understands: each file is decoded
with lame, brought to the recogniser's 16 kHz with sox and transcribed by Debian's
pocketsphinx with its US English model, whole vocabulary, nothing told in advance. A word
counts when the transcript holds it in its place (a word alignment of what was said against
what was heard). Words that the recogniser's dictionary lacks cannot be heard by it at all;
they are listed apart, to be judged by ear."""

from __future__ import annotations

import concurrent.futures
import os
import re
import shutil
import subprocess
import tempfile

from . import sounds

MODEL = "/usr/share/pocketsphinx/model/en-us"
DICTIONARY = os.path.join(MODEL, "cmudict-en-us.dict")
PACKAGES = "pocketsphinx pocketsphinx-en-us sox lame"
RATE = 16000

# The pack says words the British way; the recogniser writes them the American way.
SPELLINGS = {"favourite": "favorite", "flavour": "flavor", "colour": "color"}


def spoken_files():
    """Every spoken file of the pack and the words it says, in the pack's order."""
    return [(name, words) for name, words, _ in sounds.PRAISE] + \
        [(name, words) for name, _, words, _ in sounds.INSTRUCTIONS]


def words_of(text):
    """The words of a phrase as the recogniser writes them: lower case, no punctuation."""
    found = re.findall(r"[a-z]+(?:'[a-z]+)?", text.lower())
    return [SPELLINGS.get(w, w) for w in found]


def heard_words(said, heard):
    """Which of the words `said` the transcript `heard` holds in their places: a word
    alignment with the fewest substitutions, insertions and deletions, in which a said word
    counts when it is matched with the same word."""
    rows, cols = len(said), len(heard)
    cost = [[0] * (cols + 1) for _ in range(rows + 1)]
    for i in range(rows + 1):
        cost[i][0] = i
    for j in range(cols + 1):
        cost[0][j] = j
    for i in range(1, rows + 1):
        for j in range(1, cols + 1):
            same = said[i - 1] == heard[j - 1]
            cost[i][j] = min(cost[i - 1][j - 1] + (0 if same else 1), cost[i - 1][j] + 1,
                             cost[i][j - 1] + 1)
    hits = [False] * rows
    i, j = rows, cols
    while i > 0 and j > 0:
        same = said[i - 1] == heard[j - 1]
        if cost[i][j] == cost[i - 1][j - 1] + (0 if same else 1):
            hits[i - 1] = same
            i, j = i - 1, j - 1
        elif cost[i][j] == cost[i - 1][j] + 1:
            i -= 1
        else:
            j -= 1
    return hits


def dictionary_words(path=DICTIONARY):
    """The words the recogniser can hear (its dictionary's entries, variants folded)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        return {line.split(" ", 1)[0].split("(", 1)[0] for line in f if line.strip()}


def transcribe(mp3):
    """What the recogniser hears in an MP3 file."""
    with tempfile.TemporaryDirectory() as tmp:
        decoded, resampled = os.path.join(tmp, "decoded.wav"), os.path.join(tmp, "16k.wav")
        subprocess.run(["lame", "--quiet", "--decode", mp3, decoded], check=True)
        subprocess.run(["sox", "-R", decoded, "-r", str(RATE), "-c", "1", "-b", "16", resampled],
                       check=True)
        result = subprocess.run(["pocketsphinx_continuous", "-infile", resampled,
                                 "-hmm", os.path.join(MODEL, "en-us"),
                                 "-lm", os.path.join(MODEL, "en-us.lm.bin"),
                                 "-dict", DICTIONARY, "-logfn", os.devnull],
                                check=True, capture_output=True, text=True)
    return " ".join(result.stdout.split())


def missing_tools():
    tools = ("pocketsphinx_continuous", "sox", "lame")
    missing = [t for t in tools if shutil.which(t) is None]
    if not os.path.exists(DICTIONARY):
        missing.append(DICTIONARY)
    return missing


def check(assets, out):
    """Prints what the recogniser heard in each spoken file and the words it got; returns 0
    when it heard every word its dictionary holds, 1 otherwise (2 without the tools)."""
    missing = missing_tools()
    if missing:
        out.write(f"speech check: missing {', '.join(missing)}; install the Debian packages "
                  f"{PACKAGES}\n")
        return 2
    known = dictionary_words()
    files = spoken_files()
    with concurrent.futures.ThreadPoolExecutor() as pool:
        heard = list(pool.map(lambda f: transcribe(os.path.join(assets, f[0])), files))
    got = total = 0
    by_ear, missed = [], []
    for (name, words), transcript in zip(files, heard):
        said = words_of(words)
        hits = heard_words(said, words_of(transcript))
        judged = [w for w in said if w in known]
        by_ear += [w for w in said if w not in known]
        right = sum(1 for w, hit in zip(said, hits) if hit and w in known)
        missed += [f'"{w}" in {name}' for w, hit in zip(said, hits) if not hit and w in known]
        got, total = got + right, total + len(judged)
        out.write(f"{right}/{len(judged)}  {name}: said \"{words}\", heard \"{transcript}\"\n")
    out.write(f"heard {got} of the {total} words the recogniser knows "
              f"({got} of {total + len(by_ear)} words in all; not in its dictionary, judged by "
              f"ear: {', '.join(sorted(set(by_ear)))})\n")
    for m in missed:
        out.write(f"not heard: {m}\n")
    return 0 if got == total else 1
