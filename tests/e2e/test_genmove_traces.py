#!/usr/bin/env python3
"""The traces and statistics of a move generation over GTP: statistics (-S)
and every debug print go to the error stream, standard output carries
only the protocol; the score estimate uses the game's komi; -w lists the
move reasons, -t traces the choice, --showtime reports the times (also
the average before any move was played); the "level" file is read and
clamped."""
import os
import re
import subprocess
import sys
import tempfile

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def run(program, args, commands, cwd=None):
    proc = subprocess.run([program, "--mode", "gtp", "--quiet", "--seed", "1"] + args,
                          input=commands, capture_output=True, text=True, timeout=120,
                          cwd=cwd)
    return proc.returncode, proc.stdout, proc.stderr


def protocol_only(out):
    """Every line of standard output belongs to an answer."""
    for block in out.split("\n\n"):
        if block and not re.match(r"^[=?]\d* ", block):
            return False
    return True


def main():
    program = os.path.abspath(sys.argv[1])
    position = "boardsize 7\nblack D5\nblack C4\nblack E4\nwhite D4\n"

    # The capture D3 and the pass on the settled board come from the
    # stand-ins: see tests/STAND_INS.md.  The komi of the estimates, 60.5,
    # is more than the 49 points of the board: White leads whatever the
    # estimate makes of the stones, as long as it counts the komi.
    status, out, err = run(program, ["-S"], position + "genmove_black\n")
    check(status == 0, "-S: exit status %d" % status)
    check(protocol_only(out), "-S: standard output holds more than answers: %r" % out)
    check("Nodes:" in err and "Hash collisions:" in err, "-S: no statistics on the error stream")
    check("= D3" in out, "-S: the capture D3 was not chosen: %r" % out)

    status, out, err = run(program, ["--showscore"], position + "komi 60.5\ngenmove_white\n")
    check(re.search(r"Score estimate: W \d", err) is not None,
          "--showscore: the estimate does not favour White with komi 60.5: %r" % err[-300:])

    with tempfile.TemporaryDirectory() as tmp:
        game = os.path.join(tmp, "komi.sgf")
        with open(game, "w") as f:
            f.write("(;GM[1]SZ[7]KM[60.5];B[dc];W[dd])\n")
        status, out, err = run(program, ["--showscore"], "loadsgf %s\ngenmove_black\n" % game)
        check(re.search(r"Score estimate: W \d", err) is not None,
              "--showscore: the estimate ignores the loaded file's komi: %r" % err[-300:])
        status, out, err = run(program, ["--showscore", "--komi", "60.5"], position
                               + "genmove_black\n")
        check(re.search(r"Score estimate: W \d", err) is not None,
              "--showscore: the estimate ignores --komi: %r" % err[-300:])

    status, out, err = run(program, ["-w"], position + "genmove_black\n")
    check("Move reasons:" in err and "Move at D3 attacks D4" in err,
          "-w: the move reasons are not listed")
    check(protocol_only(out), "-w: standard output holds more than answers")

    status, out, err = run(program, ["-t"], position + "genmove_black\n")
    check("genmove() recommends D3" in err, "-t: the recommendation is not traced")
    check(protocol_only(out), "-t: standard output holds more than answers")

    settled = ("boardsize 5\n" + "".join("black %s\n" % v for v in
               ["B5", "D5", "A4", "B4", "C4", "D4", "E4", "C3", "A2", "B2", "C2", "D2",
                "E2", "B1", "D1"]))
    status, out, err = run(program, ["--showtime"], settled + "genmove_black\n")
    check("*** TIME to generate move at PASS" in err, "--showtime: no time of the pass")
    check(re.search(r"AVERAGE TIME: \d+\.\d\d seconds per move", err) is not None,
          "--showtime: no finite average time: %r" % err[-300:])

    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "level"), "w") as f:
            f.write("-7\n")
        status, out, err = run(program, [], position + "genmove_black\n", cwd=tmp)
        check("level = -1\n" in err, "level file: not clamped to -1: %r" % err[-200:])
        check(status == 0, "level file: exit status %d" % status)

    for failure in FAILURES:
        print("FAIL:", failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
