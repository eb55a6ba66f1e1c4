#!/usr/bin/env python3
"""The listings and displays of the analysis: -w lists every worm with what
the worm analysis knows of it; the displays of analyses that do not exist
yet (dragons) say so instead of drawing an empty board.  The eye display
is test_decide_eye.py's, the influence displays test_influence.py's."""
import os
import subprocess
import sys

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def gtp(program, args, commands):
    proc = subprocess.run([program, "--mode", "gtp", "--quiet", "--seed", "1"] + args,
                          input=commands, capture_output=True, text=True, timeout=120)
    return proc.stdout, proc.stderr


def ascii_mode(program, commands):
    proc = subprocess.run([program, "--mode", "ascii", "--quiet", "--boardsize", "9"],
                          input=commands, capture_output=True, text=True, timeout=120)
    return proc.stdout + proc.stderr


def worm_listing(program):
    _, err = gtp(program, ["-w"], "boardsize 9\nblack E5\ngenmove_white\n")
    check("E5 : (dragon E5) black string of size 1 (21.00), genus 0: (4,8,12,16)\n" in err,
          "-w: no string line for E5: %r" % err[:400])
    check("J1 : cavity of size 80\n" in err, "-w: no cavity line: %r" % err[:400])
    # A string in atari: its attack and defence points are listed.
    _, err = gtp(program, ["-w"], "boardsize 7\nblack D4\nwhite D5\nwhite C4\nwhite E4\n"
                 "genmove_white\n")
    check("- attackable at D3, attack code = 3\n" in err,
          "-w: the attack of D4 is not listed: %r" % err[:600])
    check("- defendable at D3, defend code = 3\n" in err,
          "-w: the defence of D4 is not listed: %r" % err[:600])


def unavailable_displays(program):
    # Until the analyses exist: see tests/STAND_INS.md.
    _, err = gtp(program, ["-T"], "boardsize 9\nblack E5\ngenmove_white\n")
    check(err.count("The dragon display is not available yet.\n") == 2,
          "-T: the dragon and owl displays do not say they are unavailable: %r" % err[:400])

    out = ascii_mode(program, "listdragons\nshowdragons\nquit\n")
    check("J1 : cavity of size 81\n" in out and "The dragon listing is not available yet.\n"
          in out, "listdragons: %r" % out[-800:])
    check("The dragon display is not available yet.\n" in out, "showdragons: %r" % out[-800:])


def main():
    program = os.path.abspath(sys.argv[1])
    worm_listing(program)
    unavailable_displays(program)
    for failure in FAILURES:
        print("FAIL:", failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
