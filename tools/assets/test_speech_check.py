"""The scoring of the speech check: which said words a transcript holds, in their places."""

import os
import tempfile
import unittest

from pack import speech_check


class WordsTest(unittest.TestCase):
    def test_phrases_become_the_recognisers_words(self):
        cases = [
            ("punctuation and case go", "Tap, tap, tap to eat!", ["tap", "tap", "tap", "to", "eat"]),
            ("an apostrophe stays inside a word", "That's great!", ["that's", "great"]),
            ("British spellings become American", "Choose your favourite flavour",
             ["choose", "your", "favorite", "flavor"]),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                self.assertEqual(speech_check.words_of(text), expected)


class HeardWordsTest(unittest.TestCase):
    def test_a_said_word_counts_only_where_the_transcript_has_it(self):
        said = ["add", "the", "ingredients", "into", "the", "pan"]
        cases = [
            ("every word heard", "add the ingredients into the pan", [True] * 6),
            ("one word heard as another", "and the ingredients into the pan",
             [False, True, True, True, True, True]),
            ("one word heard as two", "add the ingredients in to the pan",
             [True, True, True, False, True, True]),
            ("a word left out", "add ingredients into the pan",
             [True, False, True, True, True, True]),
            ("words added around", "oh add the ingredients into the pan now", [True] * 6),
            ("nothing heard", "", [False] * 6),
        ]
        for what, heard, expected in cases:
            with self.subTest(what):
                self.assertEqual(speech_check.heard_words(said, heard.split()), expected)

    def test_a_repeated_word_is_counted_once_per_saying(self):
        self.assertEqual(sum(speech_check.heard_words(["tap", "tap", "tap"], ["tap"])), 1)


class DictionaryTest(unittest.TestCase):
    def test_variant_entries_fold_into_their_word(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "words.dict")
            with open(path, "w", encoding="utf-8") as f:
                f.write("awesome AA S AH M\nawesome(2) AO S AH M\nwow W AW\n")
            self.assertEqual(speech_check.dictionary_words(path), {"awesome", "wow"})


if __name__ == "__main__":
    unittest.main()
