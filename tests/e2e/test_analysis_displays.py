#!/usr/bin/env python3
"""The listings and displays of the analysis: -w lists every worm, cave and
dragon with what the analysis knows of it, -T and the terminal mode draw
the dragons as letters, and the game record carries the dead stones'
labels.  The eye display is test_decide_eye.py's, the influence displays
test_influence.py's."""
import os
import subprocess
import sys
import tempfile

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def gtp(program, args, commands):
    proc = subprocess.run([program, "--mode", "gtp", "--quiet", "--seed", "1"] + args,
                          input=commands, capture_output=True, text=True, timeout=120)
    return proc.stdout, proc.stderr


def ascii_mode(program, commands):
    proc = subprocess.run([program, "--mode", "ascii", "--quiet", "--boardsize", "9",
                           "--seed", "1"],
                          input=commands, capture_output=True, text=True, timeout=120)
    return proc.stdout + proc.stderr


def worm_listing(program):
    _, err = gtp(program, ["-w"], "boardsize 9\nblack E5\ngenmove_white\n")
    check("E5 : (dragon E5) black string of size 1 (21.00), genus 0: (4,8,12,16)\n" in err,
          "-w: no string line for E5: %r" % err[:400])
    check("J1 : cavity of size 80\n" in err, "-w: no cavity line: %r" % err[:400])
    check("J1 : cave of size 80 and border color black-bordered cave\n"
          "... surrounded by dragon at E5\n" in err, "-w: no cave line: %r" % err[:600])
    check("E5 : B dragon size 1 (21.00), genus " in err,
          "-w: no dragon line for E5: %r" % err[:600])
    # A string in atari: its attack and defence points are listed.
    _, err = gtp(program, ["-w"], "boardsize 7\nblack D4\nwhite D5\nwhite C4\nwhite E4\n"
                 "genmove_white\n")
    check("- attackable at D3, attack code = 3\n" in err,
          "-w: the attack of D4 is not listed: %r" % err[:600])
    check("- defendable at D3, defend code = 3\n" in err,
          "-w: the defence of D4 is not listed: %r" % err[:600])
    # The empty board after a position with stones: its one region, and
    # nothing left of the former position's dragons.
    _, err = gtp(program, ["-w"], "boardsize 9\nblack E5\nwhite C3\ngenmove_white\n"
                 "boardsize 9\ngenmove_white\n")
    empty = err[err.rindex("J1 : cavity of size 81\n"):]
    listing = empty[:empty.index("\n\n", empty.index("cave of size 81"))]
    check(listing == "J1 : cavity of size 81\n\n"
          "J1 : cave of size 81 and border color gray-bordered cave",
          "-w on the empty board: %r" % listing)


def dragon_displays(program):
    # Letters by dragon: black from A up, white from z down, one per dragon
    # (the white stones share an eye space, which makes them one dragon).
    _, err = gtp(program, ["-T"], "boardsize 9\nblack E5\nblack C3\nwhite E3\nwhite G5\n"
                 "genmove_white\n")
    check(" 5 . . . . A . z . . 5\n" in err and " 3 . . B . z . + . . 3\n" in err,
          "-T: the dragon letters: %r" % err[:900])
    check("dragon_status display:" in err and "owl_status display:" in err
          and "    magenta=unchecked" in err, "-T: the two displays: %r" % err[:900])

    out = ascii_mode(program, "e5\nlistdragons\nshowdragons\nquit\n")
    check("E5 : (dragon E5) black string of size 1" in out
          and "E5 : B dragon size 1 " in out, "listdragons: %r" % out[-1500:])
    check(" 5 . . . . A" in out, "showdragons: %r" % out[-1500:])


def record_labels(program):
    # The first statuses are written into the game record: the white stone
    # D1, which can be captured at C1 and not saved, as dead.
    with tempfile.TemporaryDirectory() as work:
        position = os.path.join(work, "dead.sgf")
        record = os.path.join(work, "out.sgf")
        with open(position, "w") as f:
            f.write("(;GM[1]FF[4]SZ[9]AB[ah][bh][ch][dh][eh][ei][bi]AW[di])")
        proc = subprocess.run([program, "--quiet", "--seed", "1", "-l", position, "-o", record],
                              capture_output=True, text=True, timeout=120)
        check(proc.returncode == 0, "-o: exit %d: %r" % (proc.returncode, proc.stderr[:400]))
        with open(record) as f:
            text = f.read()
        check("LB[di:X]" in text, "-o: no dead-stone label: %r" % text)


def main():
    program = os.path.abspath(sys.argv[1])
    worm_listing(program)
    dragon_displays(program)
    record_labels(program)
    for failure in FAILURES:
        print("FAIL:", failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
