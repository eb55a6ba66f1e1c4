#!/usr/bin/env python3
"""The shape moves of the move generator through the program: the traces of
a middle-game move on professional positions name the general patterns of
many sections, the pattern profile lists them, and the answer to an
opening position is a standard opening move."""
import os
import re
import subprocess
import sys
import unittest

PROGRAM = None

# Professional records of the mining set (never the Tengen records).
GOBAN = "/usr/share/goban"
POSITIONS = [("Hon-45-1.sgf", 60), ("Hon-45-1.sgf", 120), ("Hon-41-1.mgt", 90)]


def gtp(commands, *args):
    r = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet", "--seed", "1"] + list(args),
                       input="\n".join(commands + [""]).encode(), capture_output=True,
                       timeout=300)
    return r.returncode, r.stdout.decode(), r.stderr.decode()


@unittest.skipUnless(os.path.isdir(GOBAN), "the professional records are not installed")
class MiddleGame(unittest.TestCase):
    def test_traces_name_patterns_of_many_sections(self):
        sections = set()
        for name, move in POSITIONS:
            status, out, err = gtp(["loadsgf %s %d" % (os.path.join(GOBAN, name), move),
                                    "genmove_black", "genmove_white"], "-t")
            self.assertEqual(status, 0, err[-500:])
            sections |= set(re.findall(r"^pattern '([A-Za-z]+)\d+[a-z]?'\+\d matched at [A-HJ-T]\d+$",
                                       err, re.M))
        for wanted in ("CC", "EC", "EB", "CB", "ED", "CD", "Conn"):
            self.assertIn(wanted, sections)

    def test_profile_lists_the_general_patterns(self):
        name, move = POSITIONS[0]
        status, out, err = gtp(["loadsgf %s %d" % (os.path.join(GOBAN, name), move),
                                "genmove_black"], "--profile-patterns")
        self.assertEqual(status, 0, err[-500:])
        rows = re.findall(r"^ *(\d+) +(\d+) +\d+\.\d (\S+)$", err, re.M)
        self.assertTrue(any(re.fullmatch(r"(CC|EC|EB|CB|Conn)\d+[a-z]?", r[2]) for r in rows),
                        err[-2000:])


class Opening(unittest.TestCase):
    # Black D4 and White Q16: Black answers in a corner (an approach, an
    # enclosure or the other corner), never on the first or second line.
    def test_second_move_of_black_is_a_standard_opening_move(self):
        for seed in ("1", "2", "3"):
            r = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet", "--seed", seed],
                               input=b"boardsize 19\nblack D4\nwhite Q16\ngenmove_black\n",
                               capture_output=True, timeout=120)
            answer = r.stdout.decode().split("\n\n")[-2]
            m = re.fullmatch(r"= ([A-HJ-T])(\d+)", answer)
            self.assertIsNotNone(m, answer)
            column = "ABCDEFGHJKLMNOPQRST".index(m.group(1)) + 1
            row = int(m.group(2))
            lines = (min(column, 20 - column), min(row, 20 - row))
            self.assertGreaterEqual(min(lines), 3, answer)
            self.assertLessEqual(max(lines), 6, answer)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
