#!/usr/bin/env python3
"""Hostile input: options, protocol commands, files and terminal commands
that once made the program hang, swallow commands or reach undefined
behaviour.  Each case of the table gets its answer (an error or a legal
move) within a few seconds; a long mixed GTP transcript checks that every
answer ends with exactly one empty line."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PROGRAM = None
HERE = os.path.dirname(os.path.abspath(__file__))
GAME9 = os.path.join(HERE, "..", "sgf", "replay", "game9.sgf")
GAME19 = os.path.join(HERE, "..", "sgf", "interop", "game.sgf")
# Seconds a case may take.  The cases hung for minutes or without end; a
# bound well above what they take on a loaded machine tells an answer from
# a hang.  The sanitizer build is several times slower than the release
# build.
LIMIT = 300 if os.environ.get("QV_SANITIZED") == "1" else 60
MOVE = rb"= [A-HJ-T]\d{1,2}\n\n"


def weights(values):
    return "tune_move_ordering " + " ".join(values)


def gtp_answers(out):
    """The answers of a GTP transcript's output, without their empty line."""
    assert out.endswith(b"\n\n"), out[-80:]
    return out[:-2].split(b"\n\n")


class HostileInput(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.addCleanup(self.work.cleanup)
        self.fifo = os.path.join(self.work.name, "fifo")
        os.mkfifo(self.fifo)
        self.big = os.path.join(self.work.name, "big.sgf")
        with open(self.big, "w") as f:
            f.write("(;GM[1]C[" + "x" * (16 << 20) + "])")
        self.nodes = os.path.join(self.work.name, "nodes.sgf")
        with open(self.nodes, "w") as f:
            f.write("(;GM[1]" + ";" * 1500000 + ")")

    def run_case(self, args, stdin):
        start = time.monotonic()
        proc = subprocess.run([PROGRAM, "--quiet"] + args, input=stdin, capture_output=True,
                              timeout=LIMIT * 3, cwd=self.work.name)
        return proc, time.monotonic() - start

    def test_every_case_is_answered_in_a_few_seconds(self):
        w = self.work.name
        zero = " ".join(["0"] * 67)
        cases = [
            # (title, options, standard input, pattern of the whole standard
            #  output, status, pattern in the error stream or None)
            ("a level far above the highest", ["--mode", "gtp", "--level", "1000000"],
             b"boardsize 9\ngenmove_black\n", rb"= \n\n" + MOVE, 0, None),
            ("a level beyond int", ["--mode", "gtp", "--level", "99999999999999999999"],
             b"loadsgf %s\ngenmove_black\n" % GAME9.encode(), rb"= black\n\n" + MOVE, 0, None),
            ("GTP level far above and below",
             ["--mode", "gtp"], b"level 2147483647\nloadsgf %s\ngenmove_white\nlevel -99999\n"
             b"genmove_black\n" % GAME19.encode(), rb"= \n\n= white\n\n" + MOVE + rb"= \n\n"
             + MOVE, 0, None),
            ("loadsgf of an endless device", ["--mode", "gtp"],
             b"loadsgf /dev/zero\nname\n", rb"\? cannot open or parse '/dev/zero'\n\n= Quorvin\n\n",
             0, None),
            ("loadsgf of a pipe, a directory and a terminal", ["--mode", "gtp"],
             b"loadsgf %s\nloadsgf %s\nloadsgf /dev/tty\nname\n" % (self.fifo.encode(),
                                                                      w.encode()),
             rb"\? cannot open or parse '.*fifo'\n\n\? cannot open or parse '.*'\n\n"
             rb"\? cannot open or parse '/dev/tty'\n\n= Quorvin\n\n", 0, None),
            ("loadsgf of a file above the cap", ["--mode", "gtp"],
             b"loadsgf %s\nname\n" % self.big.encode(),
             rb"\? cannot open or parse '.*big.sgf'\n\n= Quorvin\n\n", 0,
             rb"input longer than 16 MB\n"),
            ("loadsgf of a file with more nodes than the cap", ["--mode", "gtp"],
             b"loadsgf %s\nname\n" % self.nodes.encode(),
             rb"\? cannot open or parse '.*nodes.sgf'\n\n= Quorvin\n\n", 0,
             rb"more than 1000000 nodes\n"),
            ("-l of an endless device", ["-l", "/dev/zero"], b"", rb"", 1,
             rb"Cannot open or parse '/dev/zero'\n"),
            ("-l of a pipe", ["-l", self.fifo, "--score", "end"], b"", rb"", 1,
             rb"Cannot open or parse '.*fifo'\n"),
            ("echo and popgo on an empty stack", ["--mode", "gtp"],
             b"echo x\n7 echo  a  b \r\npopgo\nname\n",
             rb"= x\n\n=7 a  b \n\n\? Stack empty.\n\n= Quorvin\n\n", 0, None),
            ("weights at the ends of int", ["--mode", "gtp"],
             ("boardsize 9\nblack E5\n%s\n%s\nattack E5\n"
              % (weights(["2147483647"] * 67), weights(["-2147483648"] * 67))).encode(),
             rb"= \n\n= \n\n(\? incorrect arguments, expected 67 integers from -1000000 to "
             rb"1000000\n\n){2}= 0\n\n", 0, None),
            ("weights at the ends of the range", ["--mode", "gtp"],
             ("loadsgf %s\n%s\ngenmove_black\nloadsgf %s\n%s\ngenmove_white\n"
              % (GAME9, weights(["1000000"] * 67), GAME19, weights(["-1000000"] * 67))).encode(),
             rb"= black\n\n= \n\n" + MOVE + rb"= white\n\n= \n\n" + MOVE, 0, None),
            ("every weight 0", ["--mode", "gtp"],
             ("white S16\ntune_move_ordering %s\nattack S16\nloadsgf %s\ngenmove_black\n"
              % (zero, GAME9)).encode(),
             rb"= \n\n= \n\n= 0\n\n= black\n\n" + MOVE, 0, None),
            ("a line without end", ["--mode", "gtp"], b"x" * (3 << 20) + b"\nname\n",
             rb"\? line too long\n\n= Quorvin\n\n", 0, None),
            ("terminal komi no score can hold",
             ["--mode", "ascii", "--boardsize", "9", "--level", "1"],
             b"komi nan\nkomi inf\nkomi 1e38\nkomi -1e30\nkomi 1e12\nscore\nd4\nsave g.sgf\n"
             b"quit\n",
             rb".*(Invalid command syntax!.*){2}Invalid komi: 1e\+38.*Invalid komi: -1e\+30.*"
             rb"Invalid komi: 1e\+12.*Estimated score: (Even!|(Black|White) is ahead by \d+\n).*"
             rb"You may resume.*", 0, None),
            ("GTP komi no score can hold", ["--mode", "gtp"],
             b"komi nan\nkomi -inf\nkomi 1e38\nkomi -1e30\nkomi 1e12\nkomi 1000000\n",
             rb"(\? komi not a float\n\n){2}(\? komi out of range\n\n){3}= \n\n", 0, None),
        ]
        for title, args, stdin, out, status, err in cases:
            with self.subTest(title):
                proc, seconds = self.run_case(args, stdin)
                self.assertLess(seconds, LIMIT, title)
                self.assertEqual(proc.returncode, status, proc.stderr[-300:])
                self.assertTrue(re.fullmatch(out, proc.stdout, re.S), proc.stdout[-300:])
                if err is not None:
                    self.assertRegex(proc.stderr, err)
                self.assertNotIn(b"-2147483648", proc.stdout)
        with open(os.path.join(w, "g.sgf")) as f:
            self.assertIn("KM[5.5]", f.read())

    def test_loadsgf_leaves_the_commands_on_standard_input_alone(self):
        # The controller sends each command after the answer to the one
        # before; a read of the protocol's own input would take them.
        proc = subprocess.Popen([PROGRAM, "--quiet", "--mode", "gtp"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        # A program that waits for more input is ended, so that the reads
        # below fail instead of waiting too.
        watchdog = threading.Timer(LIMIT, proc.kill)
        watchdog.start()
        try:
            for name in ("/dev/stdin", "/dev/fd/0", "-"):
                proc.stdin.write(b"loadsgf %s\n" % name.encode())
                proc.stdin.flush()
                self.assertEqual(proc.stdout.readline(),
                                 b"? cannot open or parse '%s'\n" % name.encode())
                self.assertEqual(proc.stdout.readline(), b"\n")
            proc.stdin.write(b"name\n")
            proc.stdin.flush()
            self.assertEqual(proc.stdout.readline(), b"= Quorvin\n")
            proc.stdin.close()
            self.assertEqual(proc.wait(timeout=LIMIT), 0)
        finally:
            watchdog.cancel()
            if proc.poll() is None:
                proc.kill()
                proc.wait()

    def test_sigterm_stops_a_read_of_standard_input(self):
        # -l - reads the game from standard input; the writer sends part of
        # a game and then neither more nor the end of input.
        proc = subprocess.Popen([PROGRAM, "--quiet", "-l", "-"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            proc.stdin.write(b"(;GM[1]C[a game that never ends")
            proc.stdin.flush()
            time.sleep(0.5)
            proc.send_signal(signal.SIGTERM)
            out, err = proc.communicate(timeout=LIMIT)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        self.assertEqual(proc.returncode, 1, err)
        self.assertTrue(err.endswith(b"Cannot open or parse '-'\n"), err)


class Framing(unittest.TestCase):
    def test_every_answer_ends_with_exactly_one_empty_line(self):
        # Every command of the table with missing, bad and good arguments,
        # ids, line ends with CR, comments and empty lines.
        names = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet"], input=b"help\n",
                               capture_output=True, timeout=LIMIT).stdout.decode()
        commands = [n for n in names[2:].split("\n") if n and n != "quit"]
        self.assertIn("echo", commands)
        arguments = ["", "x", "-1", "99999999999", "b", "w A1", "black K10", "C3", "C3 D4"]
        setup = ["boardsize 9", "black C3", "white D4", "black E5", "level 1"]
        lines = list(setup)
        for k, name in enumerate(commands):
            for a, argument in enumerate(arguments):
                line = ("%d %s %s" % (k * 10 + a, name, argument)).rstrip()
                lines.append(line + ("\r" if a % 3 == 0 else "") + (" # note" if a == 4 else ""))
            lines += setup
        lines += ["", "# a comment", "   ", "echo last"]
        script = "\n".join(lines + ["quit", ""]).encode()
        out = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet"], input=script,
                             capture_output=True, timeout=LIMIT * 20, cwd=HERE).stdout
        self.assertTrue(out.endswith(b"\n\n"), out[-80:])
        self.assertNotIn(b"\n\n\n", out)
        answers = gtp_answers(out)
        expected = [l for l in lines if l.split("#")[0].strip()] + ["quit"]
        self.assertEqual(len(answers), len(expected))
        for line, answer in zip(expected, answers):
            self.assertRegex(answer, rb"^[=?](\d+)? ", line)
            m = re.match(r"(\d+) ", line)
            if m:
                self.assertTrue(answer[1:].startswith(m.group(1).encode() + b" "), line)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
