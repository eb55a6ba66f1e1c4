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

    def test_decide_modes_refuse_what_they_cannot_read(self):
        cases = [
            (["--decide-semeai", "E5/D5"],
             "quorvin: --decidesemeai called on two stones of the same colour\n"),
            (["--decide-dragon", "Z9"], "quorvin: --decidedragon: strange coordinate \n"),
            (["--decide-eye", "I5"], "quorvin: --decideeye: strange coordinate \n"),
            (["--decide-semeai", "E5/Z9"],
             "usage: --decidedragon [first dragon]/[second dragon]\n"),
        ]
        for args, message in cases:
            r = run("--quiet", "-l", GAME9, *args)
            self.assertEqual((r.returncode, r.stderr.decode()), (1, message), args)

    def test_decide_semeai_reads_both_sides_first(self):
        # Two groups with two eyes each: alive whoever moves first.
        with tempfile.TemporaryDirectory() as work:
            game = os.path.join(work, "sem.sgf")
            with open(game, "w") as f:
                f.write("(;GM[1]FF[4]SZ[9]AB[bi][ah][bh][ch][dh][di][ei]"
                        "AW[ha][ib][hb][gb][fb][fa][ea])")
            r = run("-l", game, "--decide-semeai", "B1/H9", "--quiet")
            self.assertEqual(r.returncode, 0)
            self.assertEqual(r.stderr.decode(),
                             "If black moves first (at PASS), B1 is ALIVE, H9 is ALIVE\n"
                             "If white moves first (at PASS), H9 is ALIVE, B1 is ALIVE\n")
            for pair in ("B1/C1", "C1/H9"):
                r = run("-l", game, "--decide-semeai", pair, "--quiet")
                self.assertEqual((r.returncode, r.stderr.decode()),
                                 (1, "quorvin: --decidesemeai called on an empty vertex\n"), pair)


def race_game(black_liberties, white_liberties):
    """Black's row 5 against White's row 4 on 9x9, neither with an eye:
    each side's liberties on its own outer row, from the A column, closed
    by the opponent's living walls."""
    rows = ["." * 9, "." * 9, "O" * 9,
            "." * black_liberties + "O" * (9 - black_liberties),
            "X" * 9, "O" * 9,
            "." * white_liberties + "X" * (9 - white_liberties),
            "X" * 9, "." * 9]
    points = {"X": "", "O": ""}
    for r, row in enumerate(rows):
        for c, stone in enumerate(row):
            if stone in points:
                points[stone] += "[%s%s]" % (chr(97 + c), chr(97 + r))
    return "(;GM[1]FF[4]SZ[9]AB%sAW%s)" % (points["X"], points["O"])


class DecideSemeai(unittest.TestCase):
    def decide(self, game_text):
        with tempfile.TemporaryDirectory() as work:
            game = os.path.join(work, "race.sgf")
            with open(game, "w") as f:
                f.write(game_text)
            r = run("-l", game, "--decide-semeai", "A5/A4", "--quiet")
        self.assertEqual(r.returncode, 0)
        return r.stderr.decode().splitlines()

    def test_the_first_to_move_wins_an_even_race(self):
        verdicts = [l for l in self.decide(race_game(4, 4)) if l.startswith("If ")]
        self.assertEqual(verdicts, ["If black moves first (at A3), A5 is ALIVE, A4 is DEAD",
                                    "If white moves first (at A6), A4 is ALIVE, A5 is DEAD"])

    def test_a_long_race_says_its_reading_stopped_each_time(self):
        # Each side's reading has its own variation count: the second one
        # reads too, and neither passes off its stop as a verdict.
        lines = self.decide(race_game(8, 8))
        verdicts = [k for k, l in enumerate(lines) if l.startswith("If ")]
        self.assertEqual(len(verdicts), 2, lines)
        for k in verdicts:
            self.assertEqual(lines[k + 1],
                             "(the reading stopped after 100 variations: no verdict)")
        self.assertIn("(variation 1)", lines[verdicts[0] + 2])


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
