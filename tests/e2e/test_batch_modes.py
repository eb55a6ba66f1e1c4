#!/usr/bin/env python3
"""The batch modes: solo games (-b) with their random opening and
statistics, the scoring of loaded games (--score) with the comparison
against the file's result, and the regression test mode on a marked SGF
file."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
SGF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sgf")
GAME9 = os.path.join(SGF, "replay", "game9.sgf")
MARKED = os.path.join(SGF, "test", "marked.sgf")

STATISTICS = [r"%10d moves played in \d+\.\d{3} seconds", r"%10.3f seconds/move", r"%10d nodes",
              r"%10d positions entered", r"%10d position hits", r"%10d read results entered",
              r"%10d hash collisions", r"%10d owl nodes"]


def run(*args):
    # A fixed seed unless the case sets its own: the opening moves are drawn
    # at random, and the default seed is the time.
    seed = [] if "--seed" in args else ["--seed", "1"]
    r = subprocess.run([PROGRAM, "--quiet", "--level", "1"] + seed + list(args),
                       capture_output=True, text=True, timeout=120)
    return r


def statistics_pattern(moves):
    lines = []
    for line in STATISTICS:
        if "seconds/move" in line and moves == 0:
            continue
        lines.append(line.replace("%10d", r" *\d+").replace("%10.3f", r" *\d+\.\d{3}"))
    lines[0] = lines[0].replace(r" *\d+", " *%d" % moves, 1)
    return r"Result: (jigo|[BW]\+\d+\.\d)   " + r"\n".join(lines) + r"\n$"


def record_moves(path):
    with open(path) as f:
        return re.findall(r";([BW])\[([a-z]*)\]", f.read())


class Solo(unittest.TestCase):
    def test_random_opening_and_moves_are_reproducible(self):
        for size in (19, 9):
            with self.subTest(size=size), tempfile.TemporaryDirectory() as work:
                records = []
                for k in range(2):
                    record = os.path.join(work, "r%d.sgf" % k)
                    r = run("-b", "6", "--seed", "42", "--boardsize", str(size), "-o", record)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    # Passes only before the statistics on standard output.
                    self.assertRegex(r.stdout, r"^((Black|White)\(\d+\): Pass\n)*"
                                     + statistics_pattern(6))
                    with open(record) as f:
                        records.append(f.read())
                    # The engine's moves are traced on the error stream, named
                    # by the colour that moved and the move number after it.
                    traced = re.findall(r"^(Black|White)\((\d+)\): ([A-HJ-T]\d+|Pass)$",
                                        r.stderr + r.stdout, re.M)
                    moves = record_moves(record)
                    stones = len(moves) - 6
                    self.assertTrue(6 <= stones <= 10, moves)
                    self.assertEqual(sorted(int(t[1]) for t in traced),
                                     list(range(stones + 1, stones + 7)))
                    # Random stones stay off the last line and alternate colours.
                    for color, value in moves[:stones]:
                        self.assertLess(max(ord(c) - ord("a") for c in value), size - 1)
                    self.assertEqual([c for c, v in moves],
                                     ["B" if n % 2 == 0 else "W" for n in range(len(moves))])
                    check = subprocess.run([PROGRAM, "--quiet", "-l", record, "--printsgf",
                                            os.path.join(work, "final.sgf")],
                                           capture_output=True, text=True, timeout=60)
                    self.assertEqual(check.returncode, 0, check.stderr)
                self.assertEqual(records[0], records[1])
                self.assertIn("GN[Quorvin", records[0])
                self.assertIn("solo Random Seed 42]", records[0])

    def test_sigterm_ends_the_game_early(self):
        proc = subprocess.Popen([PROGRAM, "--level", "1", "-b", "100000", "--seed", "3"],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # The first engine move is traced once the random stones stand.
        first = proc.stderr.readline()
        while first and not re.match(r"(Black|White)\(\d+\): ", first):
            first = proc.stderr.readline()
        proc.send_signal(signal.SIGTERM)
        out, err = proc.communicate(timeout=60)
        self.assertEqual(proc.returncode, 0, err)
        self.assertIn("*SIGTERM*\n", err)
        played = int(re.search(r" (\d+) moves played in", out).group(1))
        self.assertTrue(0 < played < 100000, out)

    def test_no_moves_prints_only_the_statistics(self):
        r = run("-b", "0", "--boardsize", "5")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertRegex(r.stdout, "^" + statistics_pattern(0))


def write_game(work, text):
    """The game record `text` as the file game.sgf in `work`."""
    path = os.path.join(work, "game.sgf")
    with open(path, "w") as f:
        f.write(text)
    return path


def with_result(path, work, result):
    """A copy of the game file with RE set to `result` (None: no RE)."""
    with open(path) as f:
        text = f.read()
    if result is not None:
        text = text.replace("(;GM[1]", "(;GM[1]RE[%s]" % result, 1)
    return write_game(work, text)


class Score(unittest.TestCase):
    def test_estimate_only_for_last_and_move_numbers(self):
        for until in ("last", "5", "E5"):
            r = run("-l", GAME9, "--score", until)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertRegex(r.stdout, r"^\n[BW] seems to win by \d+\.\d points\n$", until)

    def test_end_plays_out_and_compares_with_the_file(self):
        # One seed for every run: the play-out must be the same game each time.
        with tempfile.TemporaryDirectory() as work:
            r = run("-l", with_result(GAME9, work, None), "--score", "end", "--seed", "1")
            self.assertEqual(r.returncode, 0, r.stderr)
            m = re.match(r"^(Black|White) wins by (\d+\.\d) points\n\n([BW]) seems to win by "
                         r"\d+\.\d points\n$", r.stdout)
            self.assertIsNotNone(m, r.stdout)
            winner, margin = m.group(1)[0], m.group(2)
            loser = "W" if winner == "B" else "B"
            other = "%.1f" % (float(margin) + 1.0)
            # The game is played out to two passes on the error stream.
            self.assertRegex(r.stderr, r"\d+ (black|white) move : PASS!\n\d+ (black|white) "
                                       r"move : PASS!\n$")
            cases = [
                ("%s+%s" % (winner, margin), "Result from file: %s\n" % margin, "identical"),
                ("%s+%s" % (loser, margin), "Result from file: %s\n" % margin, "different"),
                # A margin other than the played-out one, whatever that came to.
            ("%s+%s" % (winner, other), "Result from file: %s\n" % other, "different"),
                ("%s+R" % winner, "Result from file: Resign\n", "identical"),
                ("%s+Resign" % loser, "Result from file: Resign\n", "different"),
                ("%s" % winner, "", None),
                ("%s+" % winner, "", None),
                ("Void", "", None),
            ]
            for result, line, verdict in cases:
                with self.subTest(result):
                    record = os.path.join(work, "record.sgf")
                    r = run("-l", with_result(GAME9, work, result), "--score", "end",
                            "--seed", "1", "-o", record)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    expected = m.group(0).split("\n")[0] + "\n" + line
                    if verdict:
                        expected += "Quorvin result and result from file are %s\n" % verdict
                    self.assertTrue(r.stdout.startswith(expected), r.stdout)
                    with open(record) as f:
                        self.assertIn("C[%s wins by %s points\n]" % (m.group(1), margin),
                                      f.read())

    def test_aftermath_scores_the_finished_game_and_compares_with_the_file(self):
        # 5x5: Black's column B against White's columns C and D3, a dead
        # white stone at A3 inside Black's side.
        game = ("(;GM[1]FF[4]SZ[5]KM[0]RE[%s]AB[ba][bb][bc][bd][be]"
                "AW[ca][cb][cc][cd][ce][dc][ac])")
        with tempfile.TemporaryDirectory() as work:
            for result, verdict in (("W+3", "identical"), ("B+3", "different")):
                with self.subTest(result):
                    r = run("-l", write_game(work, game % result), "--score", "aftermath")
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertEqual(r.stdout, "White wins by 3.0 points\nResult from file: 3.0\n"
                                     "Quorvin result and result from file are %s\n" % verdict)

    def test_unloadable_file_ends_with_status_one(self):
        r = run("-l", os.path.join(SGF, "bad", "move_occupied.sgf"), "--score", "end")
        self.assertEqual(r.returncode, 1)
        self.assertIn("Cannot open or parse", r.stderr)


# One line of the test mode: (move number, colour, game move, result or None).
REPORT = re.compile(r"^Move (\d+) \((Black|White)\): Quorvin plays ([A-HJ]\d|PASS) "
                    r"(\(\d+\.\d\d\) )?- Game move ([A-HJ]\d|PASS) (\(\d+\.\d\d\) )?"
                    r"(Result: (\S+))?$")


def reports(stdout):
    found = []
    for line in stdout.split("\n"):
        m = REPORT.match(line)
        if m:
            found.append((int(m.group(1)), m.group(2), m.group(5), m.group(8)))
    return found


class TestMode(unittest.TestCase):
    HEADER = ("Ruleset:      Japanese\nGame Name:    Marked moves\nBlack Player: Black test\n"
              "White Player: White test\nBoard Size:   9\nHandicap      0\nKomi:         5.5\n"
              "Move Number:  0\nTo Move:      black\nComputer player: White\n")

    def test_marked_moves_are_judged_by_their_markup(self):
        every_node = [(1, "Black", "A9", None), (1, "Black", "A1", "OK"),
                      (2, "White", "J9", "GOOD"), (3, "Black", "A9", "BAD"),
                      (4, "White", "J1", None), (5, "Black", "PASS", "BAD"),
                      (3, "Black", "A9", None)]
        cases = [([], every_node),
                 (["--testmode", "move"], every_node[1:]),
                 (["--testmode", "annotation"], every_node[1:4] + every_node[5:6])]
        for args, expected in cases:
            with self.subTest(args):
                r = subprocess.run([PROGRAM, "--level", "1", "--seed", "1", "-l", MARKED,
                                    "--mode", "test"] + args,
                                   capture_output=True, text=True, timeout=120)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertTrue(r.stdout.startswith(self.HEADER), r.stdout)
                self.assertEqual(reports(r.stdout), expected, r.stdout)
                self.assertIn("Node Name: first line\n", r.stdout)
                self.assertIn("Comment: a corner\n", r.stdout)
                if not args:
                    self.assertIn("Node has no move... checking child node for move color\n"
                                  "Child node has no move... Unable to determine move color\n"
                                  "Not testing this node\n"
                                  "Node has no move... checking child node for move color\n",
                                  r.stdout)

    def test_game_moves_are_found_considered_or_drawn(self):
        # One seed for the opening draw.  Black's F7 after the centre stone and
        # White's approach is among the moves considered; White's A1 is not.
        with tempfile.TemporaryDirectory() as work:
            game = write_game(work, "(;GM[1]SZ[9];B[ee];W[gc];B[fc];W[ai])")
            r = run("-l", game, "--testmode", "game", "--seed", "1")
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(reports(r.stdout)[2:], [(3, "Black", "F7", "CONSIDERED"),
                                                     (4, "White", "A1", None)], r.stdout)
            # The game move nobody considered comes with a diagram of the
            # position, the move in the mover's colour in lower case.
            rows = ["." * 9 for _ in range(9)]
            rows[2] = ".....XO.."
            rows[4] = "....X...."
            rows[8] = "o........"
            diagram = "// Start\n" + "".join("//  %s\n" % row for row in rows) + "// End\n"
            self.assertIn(diagram, r.stdout)

    def test_file_without_a_size_is_refused(self):
        with tempfile.TemporaryDirectory() as work:
            game = write_game(work, "(;GM[1];B[cc])")
            r = run("-l", game, "--mode", "test")
            self.assertEqual(r.returncode, 1)
            self.assertEqual(r.stderr, "Couldn't find the size (SZ) attribute!\n")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
