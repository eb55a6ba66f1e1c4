#!/usr/bin/env python3
"""Command-line behaviour of the program: help and version texts, option
errors with their exit status, the mode choice and the SIGTERM handler."""
import os
import signal
import subprocess
import sys
import time
import unittest

PROGRAM = None
TRY = "Try `quorvin --help' for more information.\n"


def run(*args, stdin=b""):
    return subprocess.run([PROGRAM] + list(args), input=stdin, capture_output=True, timeout=60)


class Options(unittest.TestCase):
    def test_version_and_help(self):
        r = run("--version")
        self.assertEqual(r.returncode, 0)
        self.assertTrue(r.stderr.decode().startswith("Quorvin Version "))
        r = run("--help")
        self.assertEqual(r.returncode, 0)
        err = r.stderr.decode()
        self.assertIn("Usage: quorvin [-opts]", err)
        self.assertIn("deep reading cutoff (default 16)", err)
        self.assertIn("-1 to 30", err)
        # The defaults shown follow the options given before --help.
        r = run("-D", "20", "--help")
        self.assertIn("deep reading cutoff (default 20)", r.stderr.decode())
        r = run("--help", "debug")
        self.assertIn("Debugging Options:", r.stderr.decode())
        self.assertNotIn("Usage:", r.stderr.decode())
        r = run("--help", "other")
        self.assertEqual(r.stderr.decode().count("\n"), 1)

    def test_option_errors(self):
        cases = [
            (["--boardsize", "2"], "Illegal board size: 2.\n"),
            (["--boardsize", "22"], "Illegal board size: 22.\n"),
            (["--handicap", "10"], "Illegal handicap: 10.\n"),
            (["--color", "red"], "Invalid color selection: red\n"),
            (["--mode", "asciix"], "Invalid mode selection: asciix\n"),
            (["--komi", "abc"], "Invalid komi selection: abc\n"),
        ]
        for args, message in cases:
            r = run(*args)
            self.assertEqual(r.returncode, 1, args)
            self.assertEqual(r.stderr.decode(), message + TRY, args)
        for args in (["-g"], ["--no-such-option"], ["-p", "x"], ["--level"]):
            r = run(*args)
            self.assertEqual(r.returncode, 1, args)
            self.assertTrue(r.stderr.decode().endswith(TRY), args)

    def test_accepted_values(self):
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


class Modes(unittest.TestCase):
    def test_modes_not_built_yet_end_with_status_one(self):
        # Standard input is a pipe, so the default mode is GMP.
        r = run(stdin=b"")
        self.assertEqual(r.returncode, 1)
        self.assertIn("not available yet", r.stderr.decode())
        r = run("--mode", "ascii", "--quiet")
        self.assertEqual(r.returncode, 1)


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
