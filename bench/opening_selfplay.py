#!/usr/bin/env python3
"""How the program opens a 19x19 game against itself.

Plays the first moves of games from the empty board (genmove for both
colours, one seed a game) and reports per game the moves on the first or
second line, and whether every corner held a stone before the first side
move and the first side move came before the first centre move: a corner
move lies within six lines of two edges, a side move within five lines of
one edge, a centre move further in.

With --explain each game that has first- or second-line moves is played
again with the engine's trace, and for each such move the report shows the
patterns that matched with their move there, the lines of its valuation and
the top moves of that generation.

Usage: opening_selfplay.py QUORVIN [--games N] [--first-seed S] [--moves M]
                           [--level L] [--jobs J] [--explain]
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


def play(program, seed, moves, level, trace=False):
    """The moves of the game, and the engine's trace when asked for."""
    cmds = "boardsize 19\n" + "".join("genmove_%s\n" % ("black" if k % 2 == 0 else "white")
                                      for k in range(moves))
    run = subprocess.run([program, "--mode", "gtp", "--quiet", "--seed", str(seed),
                          "--level", str(level)] + (["-t"] if trace else []),
                         input=cmds, capture_output=True, text=True, timeout=3600)
    answers = [a.split(" ", 1) for a in run.stdout.strip().split("\n\n")[1:]]
    return [a[1].strip() for a in answers if len(a) > 1], run.stderr


def game(program, seed, moves, level):
    return play(program, seed, moves, level)[0]


def move_traces(trace):
    """The trace split into one part per move generation: each ends with the
    line that gives the move or the pass."""
    parts, current = [], []
    for line in trace.split("\n"):
        current.append(line)
        if line.startswith("genmove() recommends") or line.startswith("I pass."):
            parts.append(current)
            current = []
    return parts


def why(part, move):
    """The lines of one generation's trace that tell why it played move."""
    lines = [l for l in part if l.endswith("matched at " + move) or l.startswith("  %s:" % move)]
    top = max((k for k, l in enumerate(part) if l.startswith("Top moves:")), default=None)
    if top is not None:
        lines.append("  top: " + " | ".join(l.strip() for l in part[top + 1:top + 6]
                                          if l[:1].isdigit()))
    return lines


def explain(program, seed, played, low, level):
    last = max(n for n, _ in low)
    replayed, trace = play(program, seed, last, level, trace=True)
    if replayed != played[:last]:
        print("  (the traced game went another way: %s)" % " ".join(replayed))
        return
    parts = move_traces(trace)
    for n, m in low:
        print("  move %d %s:" % (n, m))
        for line in why(parts[n - 1], m) if n <= len(parts) else []:
            print("    " + line.strip())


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
    ap.add_argument("--explain", action="store_true")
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
        if args.explain and low:
            explain(args.program, seed, played, low, args.level)
    print("games %d, %d moves each, level %d: %d without a first- or second-line move, "
          "%d with the corners before the sides before the centre"
          % (args.games, args.moves, args.level, clean, ordered))


if __name__ == "__main__":
    main()
