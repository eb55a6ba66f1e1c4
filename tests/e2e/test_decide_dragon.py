#!/usr/bin/env python3
"""The owl from the command line: --decide-dragon on black's group with
eyes at A1 and C1 on 9x9 (alive as it stands, the answers in the trace
file), an answer cut short by the node limit, an empty vertex; and
--decide-position on a white stone inside black's wall and on an empty
board."""
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def run(*args, cwd=None):
    return subprocess.run([PROGRAM, "--quiet"] + list(args), capture_output=True, timeout=120,
                          cwd=cwd)


class Positions:
    """The SGF files of the cases, written into a temporary directory."""
    FILES = {
        "two.sgf": "(;GM[1]FF[4]SZ[9]AB[bi][ah][bh][ch][dh][di][ei])",
        "dead.sgf": "(;GM[1]FF[4]SZ[9]AB[ah][bh][ch][dh][eh][ei][bi]AW[di])",
        "lone.sgf": "(;GM[1]FF[4]SZ[9]AB[ee])",
        "empty.sgf": "(;GM[1]FF[4]SZ[9])",
    }

    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        for name, text in self.FILES.items():
            with open(os.path.join(self.work.name, name), "w") as f:
                f.write(text + "\n")

    def tearDown(self):
        self.work.cleanup()

    def path(self, name):
        return os.path.join(self.work.name, name)


class DecideDragon(Positions, unittest.TestCase):
    def test_two_eyes_answer_on_the_error_stream_and_in_the_trace(self):
        r = run("-l", "two.sgf", "--decide-dragon", "B1", "-o", "t.sgf", "--level", "8",
                cwd=self.work.name)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.stderr.decode(), "B1 cannot be attacked (1 variations)\n"
                                            "B1 is alive as it stands\n")
        with open(self.path("t.sgf")) as f:
            trace = f.read()
        self.assertIn("owl_attack B1: 0 (2 or more secure eyes)", trace)
        self.assertIn("owl_defend B1: WIN PASS (2 or more secure eyes)", trace)
        self.assertIn("SZ[9]", trace)
        self.assertIn("KM[0.0]", trace)

    def test_an_answer_cut_short_says_so(self):
        r = run("-l", self.path("lone.sgf"), "--decide-dragon", "E5", "--owl-node-limit", "1")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr.decode(), "E5 cannot be attacked (1 variations) result uncertain\n"
                                            "E5 is alive as it stands\n")

    def test_a_dead_stone_is_dead_as_it_stands(self):
        r = run("-l", self.path("dead.sgf"), "--decide-dragon", "D1")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr.decode(), "D1 is dead as it stands\n"
                                            "D1 cannot be defended (1 variations)\n")

    def test_an_empty_vertex_is_refused(self):
        r = run("-l", self.path("lone.sgf"), "--decide-dragon", "E4")
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode(), "quorvin: --decidedragon called on an empty vertex\n")


class DecidePosition(Positions, unittest.TestCase):
    def test_the_weak_dragon_is_analysed_and_revised(self):
        r = run("-l", self.path("dead.sgf"), "--decide-position")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr.decode(), "\nanalyzing D1\n"
                                            "status=dead, escape=0\n"
                                            "D1 is dead as it stands\n"
                                            "D1 cannot be defended (1 variations)\n"
                                            "status of D1 revised to DEAD\n")

    def test_an_empty_board_prints_nothing_but_the_trace(self):
        r = run("-l", "empty.sgf", "--decide-position", "-o", "p.sgf", cwd=self.work.name)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, b"")
        with open(self.path("p.sgf")) as f:
            self.assertTrue(f.read().startswith("(;GM[1]"))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
