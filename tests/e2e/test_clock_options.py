#!/usr/bin/env python3
"""The clock options reach the game clock.  In the ASCII mode every move
pushes the clock, which prints the time left on the error stream: --clock
sets the main time, --byo-time and --byo-period the byo-yomi periods (and a
period that runs out is a time-out), --autolevel sets the level from the
time left and writes the level report "autolevel.dat" at exit.  Without a
clock option nothing is printed; in the GTP mode the options are accepted
and the report holds its header only.

The clock counts whole seconds, so the waits below are chosen so that
every second boundary gives the same line."""
import os
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time

PROGRAM = None
HEADER = ("#\n#  level  prediction   expected  time/move\n"
          "#-----------------------------------------\n")
FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


class Game:
    """The ASCII mode on pipes, 9x9 at level 1, the person playing Black."""

    def __init__(self, args, cwd):
        self.proc = subprocess.Popen(
            [PROGRAM, "--mode", "ascii", "--quiet", "--boardsize", "9", "--level", "1"] + args,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            text=True, cwd=cwd)
        self.lines = queue.Queue()
        self.err = []               # the error stream so far
        self.replies = 0            # engine moves printed so far
        self.refused = False        # a move of ours was refused
        self.occupied = set()
        self.open_streams = 2
        for stream, name in ((self.proc.stdout, "out"), (self.proc.stderr, "err")):
            threading.Thread(target=self._read, args=(stream, name), daemon=True).start()

    def _read(self, stream, name):
        for line in stream:
            self.lines.put((name, line))
        self.lines.put((name, None))

    def _take(self, end):
        """Takes the next line of either stream; False at the end or time-out."""
        try:
            name, line = self.lines.get(timeout=max(0.0, end - time.time()))
        except queue.Empty:
            return False
        if line is None:
            self.open_streams -= 1
        elif name == "err":
            self.err.append(line)
        else:
            m = re.match(r"^white\(\d+\): ([A-HJ]\d|PASS)$", line)
            if m:
                self.replies += 1
                self.occupied.add(m.group(1))
            self.refused = self.refused or line.startswith(("Illegal move", "Invalid move"))
        return self.open_streams > 0

    def wait_until(self, done, timeout=60):
        end = time.time() + timeout
        while not done() and not self.refused:
            if not self._take(end):
                break
        return done()

    def clock_lines(self, prefix):
        return [line for line in self.err if line.startswith(prefix)]

    def move(self, vertex):
        """Plays the move, waits for the engine's reply and returns the
        clock line the reply printed, or None."""
        replies, lines = self.replies, len(self.clock_lines("clock: White "))
        self.occupied.add(vertex)
        self.send(vertex)
        if not self.wait_until(lambda: self.replies > replies
                               and len(self.clock_lines("clock: White ")) > lines):
            return None
        return self.clock_lines("clock: White ")[-1]

    def free(self, vertices):
        return [v for v in vertices if v not in self.occupied]

    def send(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def finish(self):
        """Quits and returns the exit status and the whole error stream."""
        self.send("quit")
        status = self.proc.wait(timeout=120)
        end = time.time() + 30
        while self._take(end):
            pass
        return status, "".join(self.err)


def main_time_is_printed():
    cases = [
        (["--clock", "600"], r"clock: White  (10min 0| 9min 5\d)\.00sec \n"),
        (["--clock", "soon"], r"clock: White  (60min 0|59min 5\d)\.00sec \n"),   # read as 0
    ]
    for args, pattern in cases:
        with tempfile.TemporaryDirectory() as cwd:
            game = Game(args, cwd)
            line = game.move("E5")
            status, err = game.finish()
            check(status == 0, "%s: exit status %d" % (args, status))
            check(line is not None and re.fullmatch(pattern, line),
                  "%s: the engine's push printed %r" % (args, line))
            check(not os.path.exists(os.path.join(cwd, "autolevel.dat")),
                  "%s: autolevel.dat written without --autolevel" % args)


def no_clock_without_an_option():
    with tempfile.TemporaryDirectory() as cwd:
        game = Game([], cwd)
        game.send("E5")
        game.send("D4")
        status, err = game.finish()
        check(status == 0 and "clock:" not in err,
              "no clock option: status %d, the clock printed %r" % (status, err))


def byoyomi_periods_and_time_out():
    # Main time 1 second: Black's second move, played three seconds or more
    # after the engine's push (more than a whole second past the main time
    # and a one-second period, whatever second boundaries fall between),
    # opens a period, or uses it up when the period lasts one second.
    cases = [
        (["--clock", "1", "--byo-time", "30", "--byo-period", "5"],
         r"clock: Black byoyomi  0min 2\d\.00sec for 5 stones\.\n"),
        (["--byo-period", "5", "--byo-time", "1", "--clock", "1"],
         r"clock: Black TIME OUT! \n"),
    ]
    for args, pattern in cases:
        with tempfile.TemporaryDirectory() as cwd:
            game = Game(args, cwd)
            first = game.move("E5")
            time.sleep(3.2)
            game.send(game.free(["D4", "F6", "C3"])[0])
            game.wait_until(lambda: len(game.clock_lines("clock: Black ")) > 0)
            lines = game.clock_lines("clock: Black ")
            line = lines[0] if lines else None
            status, err = game.finish()
            check(first is not None, "%s: no clock line for the engine's move" % args)
            check(status == 0, "%s: exit status %d" % (args, status))
            check(line is not None and re.fullmatch(pattern, line),
                  "%s: Black's second push printed %r" % (args, line))


def autolevel_sets_the_level_and_reports():
    moves = ["C3", "C4", "C5", "C6", "C7", "G3", "G4", "G5", "G6", "G7", "E3", "E7", "D5",
             "F5", "B2", "H8"]
    for args, on in [(["--clock", "60", "--autolevel"], True), (["--clock", "60"], False)]:
        with tempfile.TemporaryDirectory() as cwd:
            game = Game(args, cwd)
            replies = []
            for k in range(8):
                replies.append(game.move(game.free(moves)[0]))
            status, err = game.finish()
            check(status == 0 and None not in replies,
                  "%s: status %d, clock lines %r" % (args, status, replies))
            levels = [float(x) for x in re.findall(r"^level +(\d+\.\d) at move \d+$", err, re.M)]
            path = os.path.join(cwd, "autolevel.dat")
            if not on:
                check("time contract" not in err and not levels and not os.path.exists(path),
                      "%s: the automatic level ran without --autolevel" % args)
                continue
            # From the tenth push on the level follows the time contract,
            # within the bounds 2 to 10.
            check("*** time contract:\n" in err, "%s: no time contract" % args)
            check(levels and all(2.0 <= x <= 10.0 for x in levels),
                  "%s: levels %r" % (args, levels))
            text = open(path).read() if os.path.exists(path) else None
            rows = text[len(HEADER):].splitlines() if text and text.startswith(HEADER) else []
            check(rows and all(re.fullmatch(r" ?\d+\.\d\d( +\d+\.\d\d){3}", r) for r in rows),
                  "%s: autolevel.dat is %r" % (args, text))


def accepted_in_the_gtp_mode():
    cases = [
        (["--clock", "600"], False),
        (["--byo-time", "30", "--byo-period", "5"], False),
        (["--clock", "soon"], False),
        (["--clock", "600", "--autolevel"], True),
    ]
    for args, report in cases:
        with tempfile.TemporaryDirectory() as cwd:
            r = subprocess.run([PROGRAM, "--quiet", "--mode", "gtp"] + args, input=b"quit\n",
                               capture_output=True, cwd=cwd, timeout=30)
            path = os.path.join(cwd, "autolevel.dat")
            if r.returncode != 0 or r.stdout != b"= \n\n":
                FAILURES.append("%s: status %d, output %r, errors %r"
                                % (args, r.returncode, r.stdout, r.stderr))
            elif os.path.exists(path) != report:
                FAILURES.append("%s: autolevel.dat %s"
                                % (args, "missing" if report else "written"))
            elif report and open(path).read() != HEADER:
                FAILURES.append("%s: autolevel.dat is %r" % (args, open(path).read()))


def main():
    global PROGRAM
    PROGRAM = os.path.abspath(sys.argv[1])
    main_time_is_printed()
    no_clock_without_an_option()
    byoyomi_periods_and_time_out()
    autolevel_sets_the_level_and_reports()
    accepted_in_the_gtp_mode()
    for f in FAILURES:
        print("FAIL:", f)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
