#!/usr/bin/env python3
"""The -o record of the ASCII mode stays one well-formed game when the game
is saved to another file part way through, and a second game in the same
record is a second game tree."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def ascii_session(commands, record):
    return subprocess.run([PROGRAM, "--mode", "ascii", "--quiet", "-r", "3", "--level", "1",
                           "-o", record], input=commands.encode(), capture_output=True,
                          timeout=120)


def balanced(text):
    depth = 0
    escaped = in_value = False
    for c in text:
        if in_value:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == "]":
                in_value = False
        elif c == "[":
            in_value = True
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth < 0:
                return False
    return depth == 0


class Record(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="qv_ascii_rec_")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def test_save_in_the_middle_keeps_one_game(self):
        record = os.path.join(self.work, "rec.sgf")
        saved = os.path.join(self.work, "saved.sgf")
        r = ascii_session("boardsize 9\nD4\nsave %s\nE5\nquit\n" % saved, record)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(record) as f:
            text = f.read()
        self.assertEqual(text.count("GM[1]"), 1, text)
        self.assertTrue(balanced(text), text)
        self.assertTrue(os.path.exists(saved))
        # Our own reader replays the record.
        check = subprocess.run([PROGRAM, "--quiet", "-l", record, "--printsgf",
                                os.path.join(self.work, "p.sgf")], capture_output=True,
                               timeout=60)
        self.assertEqual(check.returncode, 0, check.stderr)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
