#!/usr/bin/env python3
"""The shape miner (tools/shapemine): it reads only the mining records
(names starting with "Hon", "hon", "M" or "Nih") and never a Tengen record,
lists the shapes of the moves it replays, and matches the general
move-pattern table on every replayed position."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

MINER = None

# A short 19x19 game: a few opening moves, a hane and a block.
GAME = "(;GM[1]SZ[19];B[pd];W[dp];B[pp];W[dd];B[fq];W[cn];B[dr];W[cq];B[qj])"


def write(directory, name, text):
    with open(os.path.join(directory, name), "w") as f:
        f.write(text)


class ShapeMiner(unittest.TestCase):
    def setUp(self):
        self.games = tempfile.mkdtemp()
        self.out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.games)
        self.addCleanup(shutil.rmtree, self.out)
        write(self.games, "Hon-1.sgf", GAME)
        write(self.games, "M-2.mgt", GAME)
        # Held out for measurement: malformed on purpose, so reading it
        # would show in the summary.
        write(self.games, "T-3.sgf", "(;GM[1]SZ[19];B[zz")
        write(self.games, "Other.sgf", GAME)

    def run_miner(self, *args):
        return subprocess.run([MINER] + list(args), capture_output=True, text=True, timeout=300)

    def test_mines_only_the_mining_records(self):
        r = self.run_miner("mine", "--games", self.games, "--out", self.out)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(self.out, "summary.txt")) as f:
            summary = f.read()
        self.assertIn("records 2 read 2 moves 18\n", summary)
        self.assertNotIn("T-3", summary)
        self.assertNotIn("skipped", summary)
        with open(os.path.join(self.out, "candidates-near-open.txt")) as f:
            self.assertIn("count", f.read())

    def test_fixture_pass_counts_every_record(self):
        stats = os.path.join(self.out, "stats.txt")
        fixtures = os.path.join(self.out, "fixtures.t")
        r = self.run_miner("fixtures", "--games", self.games, "--stats", stats,
                           "--fixtures", fixtures)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(stats) as f:
            lines = [l for l in f if not l.startswith("#")]
        self.assertEqual(lines[0].split()[0], "CC1")
        self.assertTrue(all(len(l.split()) >= 5 for l in lines))
        with open(fixtures) as f:
            text = f.read()
        self.assertIn("boardsize ", text)
        self.assertIn("\npat ", text)

    def test_fixture_pass_keeps_to_the_move_range(self):
        # Two records of nine moves: the range takes its first and last
        # move from each record, a range past the records' end takes
        # none, and a range that is not two numbers is refused.
        stats = os.path.join(self.out, "stats.txt")
        for moves, positions in (("1-9", 18), ("1-3", 6), ("4-4", 2), ("9-20", 2), ("10-20", 0)):
            with self.subTest(moves=moves):
                r = self.run_miner("fixtures", "--games", self.games, "--stats", stats,
                                   "--moves", moves)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(stats) as f:
                    self.assertIn(" on %d professional positions:" % positions, f.readline())
        r = self.run_miner("fixtures", "--games", self.games, "--stats", stats, "--moves", "5")
        self.assertEqual(r.returncode, 2)

    def test_low_report_splits_the_counts_at_the_second_line(self):
        # The report lists the records whose move stood on the first two
        # lines, most such matches first; its low and higher counts add up
        # to the record's counts in the statistics, and each record listed
        # has one low position whose move is on the first two lines.
        stats = os.path.join(self.out, "stats.txt")
        low = os.path.join(self.out, "low.txt")
        r = self.run_miner("fixtures", "--games", self.games, "--stats", stats, "--low", low)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(stats) as f:
            counts = {l.split()[0]: l.split() for l in f if not l.startswith("#")}
        with open(low) as f:
            text = f.read()
        rows = [l.split() for l in text.split("\ntitle ")[0].splitlines() if not l.startswith("#")]
        self.assertTrue(rows)
        for name, low_matches, low_hits, high_matches, high_hits, _ in rows:
            with self.subTest(record=name):
                stat = counts[name]
                self.assertEqual((stat[-2], stat[-1]), (low_matches, low_hits))
                self.assertEqual(int(stat[1]), int(low_matches) + int(high_matches))
                self.assertEqual(int(stat[2]), int(low_hits) + int(high_hits))
        self.assertEqual([int(r[1]) for r in rows], sorted((int(r[1]) for r in rows), reverse=True))
        unlisted = [n for n, stat in counts.items() if stat[-2] != "0" and n not in {r[0] for r in rows}]
        self.assertEqual(unlisted, [])
        windows = text.split("\ntitle ")[1:]
        self.assertEqual([w.split(":")[0] for w in windows], [r[0] for r in rows])
        for window in windows:
            lines = window.splitlines()
            side = int(lines[1].split()[1])
            board = lines[2:2 + side]
            move = lines[2 + side].split()[-1]
            column = "ABCDEFGHJKLMNOPQRST".index(move[0])
            row = side - int(move[1:])
            on_edge = (board[row].split()[column] == "." and
                       (row < 2 or column < 2 or row >= side - 2 or column >= side - 2))
            self.assertTrue(on_edge, window)

    def test_counts_the_plays_at_an_antisuji_mark(self):
        # CC1 (the connection between two own stones beside an opponent
        # stone) given a mark on the empty point beyond the move: White's
        # D4 and D6 stand beside Black's C5 before White's sixth move,
        # which is the mark E5 in one game and the move D5 in the other.
        source = os.path.join(self.out, "marks.pat")
        write(self.out, "marks.pat", "database pat\npattern CC1\n# a hand-made mark\ndiagram\n    ?O?\n"
              "    X*.\n    ?O?\nlabels\n    ?O?\n    X*a\n    ?O?\nanchor O\n"
              "action add_antisuji_move(a)\n")
        opening = "(;GM[1]SZ[19];B[co];W[dp];B[pd];W[dn];B[pp];W[%s])"
        for reply, line in (("eo", "antisuji CC1 a 1 1 1 1"), ("do", "antisuji CC1 a 1 0 1 0")):
            with self.subTest(reply=reply):
                games = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, games)
                write(games, "Hon-1.sgf", opening % reply)
                counts = os.path.join(self.out, "antisuji.txt")
                r = self.run_miner("fixtures", "--games", games, "--stats",
                                   os.path.join(self.out, "stats.txt"), "--antisuji", counts,
                                   "--patterns", source)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(counts) as f:
                    text = f.read()
                lines = [l for l in text.splitlines() if l.startswith("antisuji ")]
                self.assertEqual(lines, [line])
                played = "title CC1: Hon-1.sgf move 6, White played the mark E5" in text
                self.assertEqual(played, reply == "eo")

    def test_refuses_an_empty_directory(self):
        empty = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, empty)
        r = self.run_miner("mine", "--games", empty, "--out", self.out)
        self.assertEqual(r.returncode, 1)
        self.assertIn("no mining records", r.stderr)


if __name__ == "__main__":
    MINER = os.path.join(os.environ.get("QV_BUILD_DIR", "build"), "tools", "shapemine", "shapemine")
    unittest.main(argv=[sys.argv[0]])
