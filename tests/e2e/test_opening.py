#!/usr/bin/env python3
"""The opening moves seen over GTP: on an empty 9x9 board without the book
the centre (45) and one point in each corner (25) are suggested and E5 is
valued at its minimum accepted value; with the book the move suggested over
300 seeds is always a book point and E5 about a quarter of the time; on an
empty 19x19 board without the book every suggestion is a standard corner
point, in all four corners, and the 4-4 points about a third of them.

The moves are read from the opening player's trace lines, not from the
answers: the stand-in territory move source outbids them on an empty board
(see tests/STAND_INS.md)."""
import os
import re
import subprocess
import sys

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def gtp(program, args, commands):
    proc = subprocess.run([program, "--mode", "gtp", "--quiet"] + args, input=commands,
                          capture_output=True, text=True, timeout=600)
    return proc.stdout, proc.stderr


def lines_of(vertex):
    """Line from the nearest edge along each axis, 1-based."""
    col = "ABCDEFGHJKLMNOPQRST".index(vertex[0])
    row = int(vertex[1:])
    size = 19
    return (min(row, size + 1 - row), min(col + 1, size - col))


def nine_without_book(program):
    _, err = gtp(program, ["--nofusekidb", "-t"], "boardsize 9\ngenmove_black\n")
    suggests = re.findall(r"Fuseki Player suggests (\S+) with value (\d+)", err)
    check(len(suggests) == 5, "five suggestions, got %r" % suggests)
    check(("E5", "45") in suggests, "the centre is suggested with 45")
    corners = {(("C" <= v[0] <= "D") and 1 or 0, int(v[1:]) <= 4) for v, val in suggests if val == "25"}
    check(len([s for s in suggests if s[1] == "25"]) == 4 and len(corners) == 4,
          "one 25 in each corner: %r" % suggests)
    check("Move generation values E5 to 45.00" in err, "E5 valued 45")
    check("  E5:   45.00 - minimum accepted value" in err, "E5's minimum accepted value")


def nine_with_book(program):
    out, err = gtp(program, ["-t"], "boardsize 9\ngenmove_black\n")
    db = re.findall(r"Fuseki database move at \S+ with relative weight (\d+), pattern (\S+)", err)
    check(len(db) == 48, "48 book lines, got %d" % len(db))
    check(sum(1 for w, name in db if w == "7002" and name.startswith("Fuseki1+")) == 8,
          "eight Fuseki1 lines with weight 7002")
    check(re.search(r"Fuseki Player suggests \S+ with value 75", err) is not None,
          "the book move is suggested with 75")
    book_points = {"C3", "C7", "G3", "G7", "E5", "C4", "C6", "D3", "D7", "F3", "F7", "G4", "G6",
                   "D4", "D6", "F4", "F6", "D5", "E4", "E6", "F5", "E3", "E7", "C5", "G5"}
    cmds = "boardsize 9\n" + "".join("qv_genmove black %d\n" % s for s in range(1, 301))
    _, err = gtp(program, ["-t"], cmds)
    moves = re.findall(r"Fuseki Player suggests (\S+) with value 75", err)
    check(len(moves) == 300, "300 book moves, got %d" % len(moves))
    check(all(m in book_points for m in moves), "every book move a book point: %r"
          % sorted(set(moves) - book_points))
    centre = moves.count("E5")
    check(50 <= centre <= 100, "E5 about a quarter of the time, got %d of 300" % centre)


def nineteen_without_book(program):
    cmds = "".join("qv_genmove black %d\n" % s for s in range(1, 101))
    _, err = gtp(program, ["--nofusekidb", "-t"], "boardsize 19\n" + cmds)
    moves = re.findall(r"Fuseki Player suggests (\S+) with value 25", err)
    allowed = {(3, 3), (3, 4), (4, 3), (4, 4), (5, 3), (3, 5), (5, 4), (4, 5)}
    check(len(moves) == 400, "one suggestion per corner and seed, got %d" % len(moves))
    check(all(lines_of(m) in allowed for m in moves), "corner points only: %r" % moves)
    quadrants = {(int(m[1:]) > 10, "ABCDEFGHJKLMNOPQRST".index(m[0]) > 9) for m in moves}
    check(len(quadrants) == 4, "all four corners: %r" % quadrants)
    star = sum(1 for m in moves if lines_of(m) == (4, 4))
    check(80 <= star <= 200, "4-4 points about a third of the time, got %d of 400" % star)


def main():
    program = os.path.abspath(sys.argv[1])
    nine_without_book(program)
    nine_with_book(program)
    nineteen_without_book(program)
    for f in FAILURES:
        print("FAIL:", f)
    sys.exit(1 if FAILURES else 0)


if __name__ == "__main__":
    main()
