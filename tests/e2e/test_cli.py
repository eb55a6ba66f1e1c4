#!/usr/bin/env python3
"""Command-line behaviour of the program: help and version texts, option
errors with their exit status, the mode choice and the SIGTERM handler."""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
TRY = "Try `quorvin --help' for more information.\n"


def run(*args, stdin=b""):
    return subprocess.run([PROGRAM] + list(args), input=stdin, capture_output=True, timeout=60)


class Options(unittest.TestCase):
    def test_version_and_help_with_the_defaults_in_force(self):
        r = run("--version")
        self.assertEqual(r.returncode, 0)
        self.assertTrue(r.stderr.decode().startswith("Quorvin Version "))
        r = run("--help")
        self.assertEqual(r.returncode, 0)
        err = r.stderr.decode()
        self.assertIn("Usage: quorvin [-opts]", err)
        self.assertIn("deep reading cutoff (default 16)", err)
        self.assertIn("-1 to 12", err)
        # The defaults shown follow the options given before --help.
        r = run("-D", "20", "--help")
        self.assertIn("deep reading cutoff (default 20)", r.stderr.decode())
        r = run("--help", "debug")
        self.assertIn("Debugging Options:", r.stderr.decode())
        self.assertNotIn("Usage:", r.stderr.decode())
        r = run("--help", "other")
        self.assertEqual(r.stderr.decode().count("\n"), 1)

    def test_bad_option_values_end_with_status_one(self):
        cases = [
            (["--boardsize", "2"], "Illegal board size: 2.\n"),
            (["--boardsize", "22"], "Illegal board size: 22.\n"),
            (["--handicap", "10"], "Illegal handicap: 10.\n"),
            (["--color", "red"], "Invalid color selection: red\n"),
            (["--mode", "asciix"], "Invalid mode selection: asciix\n"),
            (["--komi", "abc"], "Invalid komi selection: abc\n"),
            (["--komi", "nan"], "Invalid komi selection: nan\n"),
            (["--komi", "-inf"], "Invalid komi selection: -inf\n"),
            (["--komi", "1e12"], "Invalid komi selection: 1e12\n"),
        ]
        for args, message in cases:
            r = run(*args)
            self.assertEqual(r.returncode, 1, args)
            self.assertEqual(r.stderr.decode(), message + TRY, args)
        for args in (["-g"], ["--no-such-option"], ["-p", "x"], ["--level"]):
            r = run(*args)
            self.assertEqual(r.returncode, 1, args)
            self.assertTrue(r.stderr.decode().endswith(TRY), args)

    def test_no_record_on_the_protocol_stream(self):
        for mode in ("gtp", "gmp"):
            r = run("--mode", mode, "--quiet", "-o", "-", stdin=b"name\n")
            self.assertEqual(r.returncode, 1, mode)
            self.assertEqual(r.stdout, b"", mode)

    def test_extreme_option_values_are_accepted(self):
        for args in (["--handicap", "9"], ["--boardsize", "21"], ["--level", "99999999999"],
                     ["-d", "0x40", "-d", "0x40"], ["-M", "-5"], ["-M", "nan"]):
            r = run("--mode", "gtp", "--quiet", *args, stdin=b"name\n")
            self.assertEqual(r.returncode, 0, args)
            self.assertEqual(r.stdout, b"= Quorvin\n\n", args)

    def test_pattern_profile_after_the_mode(self):
        r = run("--mode", "gtp", "--quiet", "--profile-patterns", stdin=b"name\n")
        self.assertEqual(r.returncode, 0)
        self.assertTrue(r.stderr.decode().endswith("------ ---------\n     0,      0         0\n"))

    def test_banner_unless_quiet(self):
        r = run("--mode", "gtp", stdin=b"")
        self.assertIn("Quorvin Version", r.stderr.decode())
        r = run("--mode", "gtp", "--quiet", stdin=b"")
        self.assertEqual(r.stderr, b"")


GAME9 = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sgf", "replay",
                     "game9.sgf")


class MoreOptions(unittest.TestCase):
    def test_argument_errors_without_the_try_line(self):
        cases = [
            (["--decide-string", "C100"], "Invalid board coordinate: C100\n"),
            (["--decide-dragon", "C100"], "Invalid board coordinate: C100\n"),
            (["--decide-eye", "C100"], "Invalid board coordinate: C100\n"),
            (["--debug-influence", "C100"], "Invalid board coordinate: C100\n"),
            (["--debug-influence", "Z9"], "Invalid board coordinate: Z9\n"),
        ]
        usage = "usage: --decidedragon [first dragon]/[second dragon]\n"
        for value in ("C3", "C3/", "C13/D14E"):
            cases.append((["--decide-semeai", value], usage))
        for args, message in cases:
            r = run(*args)
            self.assertEqual((r.returncode, r.stderr.decode()), (1, message), args)

    def test_testmode_both_is_refused_and_unknown_words_too(self):
        r = run("--testmode", "both")
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout, b"Testmode: 'both' doesn't currently work \n")
        self.assertEqual(r.stderr, b"")
        r = run("--testmode", "bothx")
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.decode(), "Invalid test mode selection: bothx\n" + TRY)

    def test_size_handicap_komi_and_level_reach_the_record(self):
        with tempfile.TemporaryDirectory() as work:
            record = os.path.join(work, "r.sgf")
            r = run("--quiet", "-b", "0", "--boardsize", "7", "--handicap", "3",
                    "--komi", "7.5", "--level", "99", "-o", record)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(record) as f:
                text = f.read()
        self.assertIn("SZ[7]", text)
        self.assertIn("HA[3]KM[7.5]", text)
        self.assertIn("(level 12)", text)


class Modes(unittest.TestCase):
    def test_default_mode_is_gmp_on_a_pipe_or_analysis_of_a_file(self):
        # Standard input is a pipe, so the default mode is GMP: the link
        # opens with a reset and fails at the end of input.
        r = run("--quiet", stdin=b"")
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout, bytes.fromhex("01a1a080"))
        self.assertEqual(r.stderr, b'quorvin-gmp: Error "System error." occurred.\n')
        # A file argument loads the game and analyses its position.
        r = run("--quiet", "--level", "1", GAME9)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertRegex(r.stderr.decode(), r"^black \(X\) move [A-HJ]\d\n$")

    def test_mode_gtp_wins_over_score_and_printsgf(self):
        with tempfile.TemporaryDirectory() as work:
            diagram = os.path.join(work, "f.sgf")
            for args in (["--score", "last", "--mode", "gtp"],
                         ["--mode", "gtp", "--score", "last"],
                         ["--printsgf", diagram, "--mode", "gtp"]):
                r = run("--quiet", "-l", GAME9, *args, stdin=b"name\n")
                self.assertEqual((r.returncode, r.stdout), (0, b"= Quorvin\n\n"), args)
            self.assertFalse(os.path.exists(diagram))
            r = run("--quiet", "-l", GAME9, "--mode", "gtp", "--printsgf", diagram,
                    stdin=b"name\n")
            self.assertEqual((r.returncode, r.stdout), (0, b""))
            self.assertTrue(os.path.exists(diagram))

    def test_modes_that_need_a_file(self):
        cases = [
            (["--score", "end"], "quorvin: --score must be used with -l\n"),
            (["--mode", "test"], "You must use -l infile with test mode.\n"),
            (["--testmode", "game"], "You must use -l infile with test mode.\n"),
            (["--printsgf", "x.sgf"], "quorvin: --printsgf must be used with -l\n"),
            (["--decide-string", "C3"], "quorvin: --decide-string must be used with -l\n"),
            (["--decide-dragon", "C3"], "quorvin: --decidedragon must be used with -l\n"),
            (["--decide-eye", "C3"], "quorvin: --decideeye must be used with -l\n"),
            (["--decide-semeai", "C3/D4"], "quorvin: --decidesemeai must be used with -l\n"),
            (["--decide-position"], "quorvin: --decideposition must be used with -l\n"),
        ]
        for args, message in cases:
            r = run("--quiet", *args)
            self.assertEqual((r.returncode, r.stderr.decode()), (1, message), args)

    def test_analyses_not_built_yet_say_so(self):
        # Until the analyses are built: see tests/STAND_INS.md.
        cases = [
            (["--decide-dragon", "E5"], "quorvin: --decide-dragon is not available yet\n"),
            (["--decide-semeai", "E5/D5"], "quorvin: --decide-semeai is not available yet\n"),
            (["--decide-position"], "quorvin: --decide-position is not available yet\n"),
            (["--decide-dragon", "Z9"], "quorvin: --decidedragon: strange coordinate \n"),
            (["--decide-eye", "I5"], "quorvin: --decideeye: strange coordinate \n"),
            (["--decide-semeai", "E5/Z9"],
             "usage: --decidedragon [first dragon]/[second dragon]\n"),
        ]
        for args, message in cases:
            r = run("--quiet", "-l", GAME9, *args)
            self.assertEqual((r.returncode, r.stderr.decode()), (1, message), args)


class Sigterm(unittest.TestCase):
    def test_sigterm_ends_the_gtp_mode_cleanly(self):
        proc = subprocess.Popen([PROGRAM, "--mode", "gtp"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        proc.stdin.write(b"name\n")
        proc.stdin.flush()
        self.assertEqual(proc.stdout.readline(), b"= Quorvin\n")
        proc.send_signal(signal.SIGTERM)
        time.sleep(0.2)
        # Standard input now reads as end of input, so the loop ends.
        try:
            proc.stdin.write(b"name\n")
            proc.stdin.flush()
        except BrokenPipeError:
            pass
        out, err = proc.communicate(timeout=30)
        self.assertIn(b"*SIGTERM*\n", err)
        self.assertEqual(proc.returncode, 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
