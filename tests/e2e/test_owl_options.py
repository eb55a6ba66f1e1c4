#!/usr/bin/env python3
"""The owl's options act: --owl-reading, --owl-branch, --owl-distrust and
--owl-node-limit change what the owl reads.  On 13x13 eight white stones
on the second line above an empty first line, closed by black at both
ends, are alive: each of the depth options makes that answer cost fewer
nodes.  White's straight three in the corner dies at its middle point,
but not with no depth left to read the kill."""
import os
import subprocess
import sys
import unittest

PROGRAM = None
COLUMNS = "ABCDEFGHJKLMN"


def setup_commands(rows):
    size = len(rows)
    commands = ["boardsize %d" % size]
    for colour, mark in (("black", "X"), ("white", "O")):
        for i, row in enumerate(rows):
            for j, point in enumerate(row.split()):
                if point == mark:
                    commands.append("%s %s%d" % (colour, COLUMNS[j], size - i))
    return commands


# Black's wall has eight one-point eyes of its own.
EIGHT_STONES = [
    "X X X X X X X X X X X X X",
    "X . X X X . X X X . X X X",
    "X X X X X X X X X X X X X",
    "X X X X X X X X X X X X X",
    "X X X X X X X X X X X X X",
    "X . X X X . X X X . X X X",
    "X X X X X X X X X X X X X",
    "X X X X X X X X X X X X X",
    "X X X . X X X X . X X X X",
    "X X X X X X X X X X X X X",
    "X X X X X X X X X X X X X",
    "X X O O O O O O O O X X X",
    "X . . . . . . . . . . X X",
]

CORNER_THREE = [
    "X X X X X X X X X",
    "X . X X . X X . X",
    "X X X X X X X X X",
    "X X X X X X X X X",
    "X . X X . X X . X",
    "X X X X X X X X X",
    "X X X X X X X X X",
    "O O O O X . X . X",
    ". . . O X X X X X",
]


def ask(rows, question, *options):
    """The answer to the question and the owl nodes it cost."""
    commands = setup_commands(rows) + ["reset_owl_node_counter", question,
                                       "get_owl_node_counter"]
    r = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet"] + list(options),
                       input="\n".join(commands) + "\n", capture_output=True, text=True,
                       timeout=120)
    answers = [a[2:] for a in r.stdout.split("\n\n") if a.strip()]
    return answers[-2], int(answers[-1])


class OwlOptions(unittest.TestCase):
    def test_the_depth_options_cut_the_reading_of_a_living_group(self):
        answer, nodes = ask(EIGHT_STONES, "owl_attack D2")
        self.assertEqual(answer, "0")
        for option in ("--owl-reading", "--owl-branch", "--owl-distrust"):
            cut_answer, cut_nodes = ask(EIGHT_STONES, "owl_attack D2", option, "0")
            self.assertEqual(cut_answer, "0", option)
            self.assertLess(cut_nodes, nodes, option)

    def test_without_reading_depth_the_vital_point_kills_nothing(self):
        self.assertEqual(ask(CORNER_THREE, "owl_attack A2")[0], "1 B1")
        self.assertEqual(ask(CORNER_THREE, "owl_attack A2", "--owl-reading", "0")[0], "0")

    def test_the_node_limit_leaves_the_answer_uncertain(self):
        commands = ["report_uncertainty on"]
        answer, nodes = ask(CORNER_THREE, "\n".join(commands + ["owl_attack A2"]),
                            "--owl-node-limit", "1")
        self.assertEqual(answer, "0 uncertain")
        self.assertEqual(nodes, 1)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
