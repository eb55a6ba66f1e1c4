#!/usr/bin/env python3
"""Eye spaces from the command line: --decide-eye on the pocket of a black
wall on 9x9 (A1 A2 B2 C2 D2 E2 E1), its errors, the eye-space reader with
its node count and the traces of -d, and the eye display of -E."""
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
HERE = os.path.dirname(os.path.abspath(__file__))
WALL = os.path.join(HERE, "..", "sgf", "decide", "wall.sgf")


def run(*args, stdin=None):
    return subprocess.run([PROGRAM, "--quiet"] + list(args), input=stdin, capture_output=True,
                          timeout=120)


class DecideEye(unittest.TestCase):
    def test_the_pocket_has_one_eye_and_a_vital_point(self):
        r = run("-l", WALL, "--decide-eye", "C1")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.stderr.decode(), "Black eyespace at B1: min=1, max=2\n"
                                            "  vital points: C1 (attack) C1 (defense)\n")

    def test_the_open_board_is_counted(self):
        r = run("-l", WALL, "--decide-eye", "E5")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr.decode(), "Black eyespace at A9: min=2, max=2\n")

    def test_errors(self):
        cases = [
            (["-l", WALL, "--decide-eye", "A1"], "The eye at A1 is not of a single color.\n"),
            (["--decide-eye", "C1"], "quorvin: --decideeye must be used with -l\n"),
            (["-l", WALL, "--decide-eye", "C100"], "Invalid board coordinate: C100\n"),
        ]
        for args, message in cases:
            r = run(*args)
            self.assertEqual((r.returncode, r.stderr.decode()), (1, message), args)

    def test_the_reader_counts_its_positions_on_standard_output(self):
        r = run("-l", WALL, "--decide-eye", "C1", "--life")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr.decode(), "Black eyespace at B1: min=1, max=2\n"
                                            "  vital points: C1 (attack) C1 (defense)\n")
        out = r.stdout.decode()
        self.assertRegex(out, r"^\d+ positions examined by the life module\.\n$")
        self.assertGreater(int(out.split()[0]), 0)

    def test_the_eye_trace_names_the_shape(self):
        r = run("-l", WALL, "--decide-eye", "C1", "-d", "2")
        self.assertEqual(r.returncode, 0)
        err = r.stderr.decode()
        self.assertIn("Eyespace at B1: color=black border, esize=3, msize=0\n", err)
        self.assertIn("  pattern matched:  302\n", err)
        # The analysis before the evaluation runs without the traces.
        self.assertEqual(err.count("Eyespace at"), 1)

    def test_the_trace_file_is_written(self):
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "trace.sgf")
            r = run("-l", WALL, "--decide-eye", "C1", "--life", "-o", path)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(path) as f:
                text = f.read()
            self.assertTrue(text.startswith("(;"), text[:80])
            self.assertIn("SZ[9]", text)


class LifeNodeCounter(unittest.TestCase):
    COMMANDS = ("loadsgf %s\nreset_life_node_counter\neval_eye C1\nget_life_node_counter\n"
                % WALL).encode()

    def counter(self, *args):
        r = run("--mode", "gtp", *args, stdin=self.COMMANDS)
        answers = [a for a in r.stdout.decode().split("\n\n") if a]
        self.assertEqual(answers[2], "= 1 2 C1 C1")
        return int(answers[3][2:])

    def test_the_reader_counts_only_when_it_is_on(self):
        self.assertGreater(self.counter("--life"), 0)
        self.assertGreater(self.counter("--life-eyesize", "3"), 0)
        self.assertEqual(self.counter(), 0)
        # The pocket has three points: a smaller limit leaves it to the graphs.
        self.assertEqual(self.counter("--life-eyesize", "2"), 0)


class EyeDisplay(unittest.TestCase):
    def test_every_empty_point_is_in_blacks_eye_space(self):
        r = run("-E", WALL)
        self.assertEqual(r.returncode, 0, r.stderr)
        err = r.stderr.decode()
        self.assertNotIn("not available", err)
        board = err[err.index("          eye display:\n\n"):].splitlines()[2:13]
        self.assertEqual(board, [
            "   A B C D E F G H J",
            " 9 x x x x x x x x x 9",
            " 8 x x x x x x x x x 8",
            " 7 x x x x x x x x x 7",
            " 6 x x x x x x x x x 6",
            " 5 x x x x x x x x x 5",
            " 4 x x x x x x x x x 4",
            " 3 x x x x x x x x x 3",
            " 2 X X X X X x x x x 2",
            " 1 X x x x X x x x x 1",
            "   A B C D E F G H J",
        ])

    def test_margins_and_white_spaces_have_their_marks(self):
        # Black lives inside a white wall: its space F1 touches black's own
        # E1 and white's G1, a margin; white's outside is white's space.
        commands = ("boardsize 7\n" + "".join("%s %s\n" % m for m in [
            ("white", "A5"), ("white", "B5"), ("white", "C5"), ("white", "D5"), ("white", "E5"),
            ("white", "F5"), ("white", "G5"), ("white", "A4"), ("white", "A3"), ("white", "A2"),
            ("white", "A1"), ("white", "G4"), ("white", "G3"), ("white", "G2"), ("white", "G1"),
            ("black", "B4"), ("black", "C4"), ("black", "D4"), ("black", "E4"), ("black", "F4"),
            ("black", "B3"), ("black", "F3"), ("black", "B2"), ("black", "F2"), ("black", "B1"),
        ]) + "genmove_black\n").encode()
        r = run("--mode", "gtp", "-E", "--seed", "1", stdin=commands)
        err = r.stderr.decode()
        board = err[err.index("          eye display:\n\n"):].splitlines()[2:11]
        self.assertEqual(board[1:6], [
            " 7 o o o o o o o 7",
            " 6 o o o o o o o 6",
            " 5 O O O O O O O 5",
            " 4 O X X X X X O 4",
            " 3 O X x x x X O 3",
        ])
        self.assertEqual(board[7], " 1 O X x x x ! O 1")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
