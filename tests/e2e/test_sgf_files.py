#!/usr/bin/env python3
"""Loading and writing SGF files from the command line: -l and the bare
file argument, -L, -o and --printsgf, their error exits, and the memory
of a GTP session that loads many files."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
SGF = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "sgf")


def fixture(*parts):
    return os.path.join(SGF, *parts)


def run(*args, stdin=b""):
    return subprocess.run([PROGRAM, "--quiet", "-r", "7"] + list(args), input=stdin,
                          capture_output=True, timeout=120)


def header(size, handicap, komi, game_type="load and print", rules="Japanese"):
    label = "Quorvin 0.1 (level 10) %s" % game_type
    return ("(;GM[1]FF[4]RU[%s]SZ[%d]\nPW[%s]PB[Unknown]HA[%d]KM[%s]"
            "GN[Quorvin 0.1 %s Random Seed 7] \n" % (rules, size, label, handicap, komi, game_type))


class Files(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="qv_files_")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        with open(self.path(name)) as f:
            return f.read()

    def test_printsgf_writes_the_position_as_setup(self):
        r = run("-l", fixture("replay", "ko.sgf"), "--printsgf", self.path("ko.sgf"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.read("ko.sgf"), header(9, 0, "5.5")
                         + "AW[bd][dd][ce]\nAB[cb][bc][dc][cd]\nPL[W]\nIL[cc]\n)\n")
        # Empty point lists are left out; the rules in force are recorded.
        r = run("--chinese-rules", "--printsgf", self.path("black.sgf"),
                fixture("replay", "black_only.sgf"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.read("black.sgf"), header(5, 0, "5.5", rules="Chinese")
                         + "\nAB[aa][ba][ab][bb]\nPL[B]\n\n)\n")

    def test_position_file_reads_back(self):
        """The position file gives back the same stones, colour to move and
        ko when it is loaded again."""
        for name, until in (("game9.sgf", None), ("game9.sgf", "7"), ("ko.sgf", None),
                            ("handicap.sgf", "E5"), ("pl2.sgf", None)):
            args = ["-l", fixture("replay", name), "--printsgf", self.path("first.sgf")]
            if until:
                args += ["-L", until]
            r = run(*args)
            self.assertEqual(r.returncode, 0, r.stderr)
            r = run("-l", self.path("first.sgf"), "--printsgf", self.path("second.sgf"))
            self.assertEqual(r.returncode, 0, r.stderr)
            first = self.read("first.sgf").split("\n", 2)[2]
            second = self.read("second.sgf").split("\n", 2)[2]
            self.assertEqual(first, second, (name, until))

    def test_record_holds_handicap_stones_and_passes(self):
        r = run("-l", fixture("replay", "handicap.sgf"), "-o", self.path("record.sgf"),
                "--printsgf", self.path("position.sgf"), "-L", "2")
        self.assertEqual(r.returncode, 0, r.stderr)
        # The fixed handicap stones reach the record as setup stones.
        self.assertEqual(self.read("record.sgf"), header(9, 2, "0.5")
                         + "AB[gc]AB[cg]\n;W[ee]\n)\n")
        # A pass is B[tt] up to 19x19 and an empty value on larger boards.
        # On 21x21, tt is a point of the board.
        for size, written, last in ((19, "tt", "tt"), (21, "", "tt")):
            with open(self.path("pass.sgf"), "w") as f:
                f.write("(;GM[1]SZ[%d];B[];W[aa];B[tt])" % size)
            r = run("-l", self.path("pass.sgf"), "-o", "-", "--printsgf", self.path("p.sgf"))
            self.assertEqual(r.returncode, 0, r.stderr)
            moves = r.stdout.decode().split("\n", 2)[2]
            self.assertEqual(moves, "\n;B[%s]\n\n;W[aa]\n\n;B[%s]\n)\n" % (written, last))

    def test_until_stops_before_a_move_number_or_vertex(self):
        """-L stops before a move number or before the first move at a vertex."""
        for until, last in (("3", "\n;W[ce]\n"), ("C6", "\n;W[ce]\n"), ("c6", "\n;W[ce]\n"),
                            ("T1", "\n;W[gc]\n"), ("0", "\n;W[gc]\n")):
            r = run("-l", fixture("replay", "game9.sgf"), "-L", until, "-o", "-",
                    "--printsgf", self.path("p.sgf"))
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertTrue(r.stdout.decode().endswith(last + ")\n"), until)

    def test_unloadable_files_end_with_status_one(self):
        """Unreadable files and files the board cannot take end the run
        with status 1, whatever the mode."""
        cases = [
            ("no-such-file.sgf", ""),
            ("syntax.sgf", "expected: ]\n"),
            ("size25.sgf", "Bad SGF property SZ[25]: board size not in 3 to 21\n"),
            ("setup_tt.sgf", "Bad SGF property AB[tt]: not a point of the board\n"),
            ("setup_half_off.sgf", "Bad SGF property AB[za]: not a point of the board\n"),
            ("setup_empty.sgf", "Bad SGF property AB[]: not a point of the board\n"),
            ("setup_occupied.sgf", "Bad SGF property AW[ee]: point already occupied\n"),
            ("move_occupied.sgf", "Bad SGF property W[ee]: point already occupied\n"),
            ("move_off.sgf", "Bad SGF property B[jj]: not a point of the board\n"),
            ("move_suicide.sgf", "Bad SGF property W[aa]: illegal move\n"),
            ("move_ko.sgf", "Bad SGF property W[cc]: illegal move\n"),
            ("il_occupied.sgf", "Bad SGF property IL[ee]: point already occupied\n"),
            ("il_alone.sgf", "Bad SGF property IL[aa]: no stone beside the point\n"),
        ]
        for name, reason in cases:
            path = fixture("bad", name)
            r = run("-l", path, "--printsgf", self.path("p.sgf"))
            self.assertEqual(r.returncode, 1, name)
            self.assertEqual(r.stderr.decode(), reason + "Cannot open or parse '%s'\n" % path,
                             name)
        # The board size is checked as the file is read, before any mode runs.
        path = fixture("bad", "size2.sgf")
        r = run("--mode", "gtp", "-l", path, stdin=b"name\n")
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout, b"")
        self.assertTrue(r.stderr.decode().endswith("Cannot open or parse '%s'\n" % path))

    def test_unwritable_outputs_end_with_status_one(self):
        game = fixture("replay", "game9.sgf")
        r = run("--printsgf", self.path("p.sgf"))
        self.assertEqual((r.returncode, r.stderr), (1, b"quorvin: --printsgf must be used with -l\n"))
        missing = os.path.join(self.dir, "no-such-dir", "x.sgf")
        for args in (["-o", missing, "--printsgf", self.path("p.sgf")], ["--printsgf", missing]):
            r = run("-l", game, *args)
            self.assertEqual(r.returncode, 1, args)
            self.assertEqual(r.stderr.decode(), "Error: could not open '%s'\n" % missing)
        if os.path.exists("/dev/full"):
            for args in (["-o", "/dev/full", "--printsgf", self.path("p.sgf")],
                         ["--printsgf", "/dev/full"]):
                r = run("-l", game, *args)
                self.assertEqual(r.returncode, 1, args)
                self.assertEqual(r.stderr.decode(), "Error: could not write '/dev/full'\n")

    def test_gtp_record_stays_valid(self):
        """GTP writes no game into the record: the file stays empty rather
        than holding the replayed stones without a header."""
        script = "loadsgf %s\nquit\n" % fixture("replay", "game9.sgf")
        r = run("--mode", "gtp", "-o", self.path("record.sgf"), stdin=script.encode())
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.read("record.sgf"), "")

    def test_gtp_loads_do_not_grow(self):
        """A long session of loads keeps its memory: every tree is freed."""
        small = peak_kb(200)
        large = peak_kb(4000)
        self.assertLess(large - small, 4096, "peak memory grew by %d kB" % (large - small))


def peak_kb(loads):
    """Peak resident memory in kB of a GTP session that loads a good and a
    bad file `loads` times each.  A sanitizer build keeps no quarantine of
    freed memory here, so that freed trees are reused as in a normal build."""
    script = ("loadsgf %s\n" % fixture("replay", "game9.sgf")) * loads
    script += ("loadsgf %s\n" % fixture("bad", "move_ko.sgf")) * loads
    code = ("import resource, subprocess, sys\n"
            "subprocess.run(sys.argv[1:], input=sys.stdin.buffer.read(),"
            " stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)\n"
            "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n")
    asan = os.environ.get("ASAN_OPTIONS", "")
    env = dict(os.environ, ASAN_OPTIONS=(asan + ":" if asan else "") + "quarantine_size_mb=0")
    r = subprocess.run([sys.executable, "-c", code, PROGRAM, "--quiet", "--mode", "gtp"],
                       input=script.encode(), capture_output=True, timeout=600, check=True,
                       env=env)
    return int(r.stdout)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
