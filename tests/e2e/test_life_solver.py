#!/usr/bin/env python3
"""tools/life_solver, the oracle of the life-and-death suite: its answers
on small positions whose results are known (a vital point, a ko, a seki,
a sacrifice that kills), and its check mode, which must fail on a case
whose recorded answer differs from its own and on a malformed file."""
import os
import subprocess
import sys
import tempfile
import unittest

SOLVER = os.path.join(os.environ.get("QV_BUILD_DIR", "build"), "tools", "life_solver")

# The rest of the 9x9 board: the attacker's living group with four eyes.
FILLER = ["XXXXXXXXX", "X.XX.XX.X", "XXXXXXXXX", "XXXXXXXXX", "X.XX.XX.X", "XXXXXXXXX"]


def case(title, corner, queries, checked="checked solver"):
    """A 9x9 case: the three bottom rows given (X attacker, O defender),
    padded on the right with the attacker's stones."""
    rows = FILLER + [r + "X" * (9 - len(r)) for r in corner]
    return "\n".join(["title " + title, "boardsize 9"] + [" ".join(r) for r in rows]
                     + ["to_move black"] + queries + [checked]) + "\n"


STRAIGHT_THREE = ["OOOOX", "...OX"]


def run(text, *options):
    with tempfile.NamedTemporaryFile("w", suffix=".t", delete=False) as f:
        f.write(text)
    try:
        return subprocess.run([SOLVER] + list(options) + [f.name], capture_output=True,
                              text=True, timeout=120)
    finally:
        os.unlink(f.name)


def answers(text):
    """The solver's owl_attack, owl_defend and genmove lines of one case."""
    out = run(text, "--print").stdout.splitlines()
    return [line for line in out if line.split()[0] in ("owl_attack", "owl_defend", "genmove")]


class Answers(unittest.TestCase):
    def test_known_results(self):
        table = [
            # corner straight three (A1 B1 C1): both sides play the middle point
            (["XXXXX"] + STRAIGHT_THREE, "A2",
             ["owl_attack A2 -> 1 B1", "owl_defend A2 -> 1 B1", "genmove black -> B1"]),
            # two separate eyes: nothing to do; filling either eye kills
            (["XXXXXX", "OOOOOX", ".O.O.X"], "B2",
             ["owl_attack B2 -> 0", "owl_defend B2 -> 1 PASS | 1 E1"]),
            # square four: dead whatever is played
            (["OOOX", "..OX", "..OX"], "A3",
             ["owl_attack A3 -> 1 PASS | 1 A2 | 1 B2 | 1 A1 | 1 B1", "owl_defend A3 -> 0"]),
            # bent four around the corner: the placement at the 2-1 point is a
            # ko the attacker takes first
            (["OOOX", ".OOO", "...O"], "B3",
             ["owl_attack B3 -> 2 B1", "owl_defend B3 -> 1 A1 | 1 B1", "genmove black -> B1"]),
            # seki with one eye each: the attacker's inner string encloses
            # its own eye at A1 and is read as mortal, not as outside wall
            (["OOOOOOX", "XXO.OOX", ".X.OOOX"], "A3",
             ["owl_attack A3 -> 0", "owl_defend A3 -> 1 PASS"]),
            # no-eye seki whose capture would only give a bulky five: the
            # attacker sacrifices and kills
            (["OOOOX", ".XXOX", "XX.OX"], "A3",
             ["owl_attack A3 -> 1 PASS | 1 A2 | 1 C1", "owl_defend A3 -> 0"]),
        ]
        for corner, vertex, expected in table:
            text = case("known", corner, ["owl_attack %s -> 0" % vertex,
                                          "owl_defend %s -> 0" % vertex])
            self.assertEqual(answers(text), expected, corner)


class CheckMode(unittest.TestCase):
    def test_agreeing_case_passes(self):
        text = case("right", ["XXXXX"] + STRAIGHT_THREE,
                    ["owl_attack A2 -> 1 B1", "owl_defend A2 -> 1 B1", "genmove black -> B1"])
        r = run(text)
        self.assertEqual(r.returncode, 0, r.stdout)
        self.assertIn("1 cases checked by the solver, 0 disagree", r.stdout)

    def test_disagreements_fail(self):
        cases = [
            (["owl_attack A2 -> 1 B1 | 1 C1", "owl_defend A2 -> 1 B1", "genmove black -> B1"],
             "owl_attack A2 -> 1 B1"),
            (["owl_attack A2 -> 1 B1", "owl_defend A2 -> 2 B1", "genmove black -> B1"],
             "owl_defend A2 -> 1 B1"),
            (["owl_attack A2 -> 1 B1", "owl_defend A2 -> 1 B1"],
             "critical: genmove black -> B1"),
        ]
        for queries, message in cases:
            r = run(case("wrong", ["XXXXX"] + STRAIGHT_THREE, queries))
            self.assertEqual(r.returncode, 1, queries)
            self.assertIn("WRONG", r.stdout)
            self.assertIn(message, r.stdout)

    def test_judgement_cases_are_not_solved(self):
        text = case("by hand", ["XXXXX"] + STRAIGHT_THREE, ["owl_attack A2 -> 0",
                                                           "owl_defend A2 -> 0"],
                    "checked judgement")
        r = run(text)
        self.assertEqual(r.returncode, 0)
        self.assertIn("0 cases checked by the solver", r.stdout)

    def test_faults_fail(self):
        bad = [
            "boardsize 9\n",                                   # no title
            case("no checked line", ["XXXXX"] + STRAIGHT_THREE, [], checked=""),
            case("asked at an empty point", ["....."] * 3,
                 ["owl_attack A2 -> 0", "owl_defend A2 -> 0"]),
        ]
        for text in bad:
            r = run(text)
            self.assertEqual(r.returncode, 1, text)


if __name__ == "__main__":
    sys.argv[1:] = []
    unittest.main()
