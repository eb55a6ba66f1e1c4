#!/usr/bin/env python3
"""How the program opens a 19x19 game against itself.

Plays the first moves of games from the empty board (genmove for both
colours, one seed a game) and reports per game the moves on the first or
second line, and whether every corner held a stone before the first side
move and the first side move came before the first centre move: a corner
move lies within six lines of two edges, a side move within five lines of
one edge, a centre move further in.

Usage: opening_selfplay.py QUORVIN [--games N] [--first-seed S] [--moves M]
                           [--level L] [--jobs J]
(seeds S to S+N-1, S is 1 by default; J games at a time, 1 by default).
"""
import argparse
import concurrent.futures
import subprocess

COLUMNS = "ABCDEFGHJKLMNOPQRST"
SIZE = 19


def lines(vertex):
    """(line from the nearer side edge, line from the nearer top or bottom
    edge), 1-based."""
    col = COLUMNS.index(vertex[0])
    row = int(vertex[1:])
    return min(col + 1, SIZE - col), min(row, SIZE + 1 - row)


def region(vertex):
    a, b = lines(vertex)
    if max(a, b) <= 6:
        return "corner"
    if min(a, b) <= 5:
        return "side"
    return "centre"


def game(program, seed, moves, level):
    cmds = "boardsize 19\n" + "".join("genmove_%s\n" % ("black" if k % 2 == 0 else "white")
                                      for k in range(moves))
    out = subprocess.run([program, "--mode", "gtp", "--quiet", "--seed", str(seed),
                          "--level", str(level)],
                         input=cmds, capture_output=True, text=True, timeout=3600).stdout
    answers = [a.split(" ", 1) for a in out.strip().split("\n\n")[1:]]
    return [a[1].strip() for a in answers if len(a) > 1]


def first_of(kinds, kind):
    return next((k + 1 for k, r in enumerate(kinds) if r == kind), None)


def corners_taken(played, kinds):
    """The move by which all four corners hold a stone, or None."""
    seen = set()
    for k, (m, r) in enumerate(zip(played, kinds)):
        if r == "corner":
            seen.add((COLUMNS.index(m[0]) > SIZE // 2, int(m[1:]) > SIZE // 2))
            if len(seen) == 4:
                return k + 1
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--moves", type=int, default=30)
    ap.add_argument("--level", type=int, default=10)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=1)
    args = ap.parse_args()
    seeds = range(args.first_seed, args.first_seed + args.games)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        games = list(pool.map(lambda s: game(args.program, s, args.moves, args.level), seeds))
    clean = ordered = 0
    for seed, played in zip(seeds, games):
        low = [(k + 1, m) for k, m in enumerate(played) if m != "PASS" and min(lines(m)) <= 2]
        kinds = [region(m) if m != "PASS" else "pass" for m in played]
        side, centre = first_of(kinds, "side"), first_of(kinds, "centre")
        corners = corners_taken(played, kinds)
        in_order = (corners is not None and (side is None or corners < side)
                    and (centre is None or (side is not None and side < centre)))
        clean += not low
        ordered += in_order
        print("seed %d: %s" % (seed, " ".join(played)))
        print("  first- or second-line moves: %s" % (" ".join("%d:%s" % lm for lm in low) or "none"))
        print("  four corners by move %s, first side move %s, first centre move %s"
              % (corners, side, centre))
    print("games %d, %d moves each, level %d: %d without a first- or second-line move, "
          "%d with the corners before the sides before the centre"
          % (args.games, args.moves, args.level, clean, ordered))


if __name__ == "__main__":
    main()
