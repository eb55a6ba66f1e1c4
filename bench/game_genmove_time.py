#!/usr/bin/env python3
"""Seconds per genmove as a game meets them.

Replays professional 19x19 records (the mining records of
goban-original-games, tools/mining/goban_games.py) move by move in one GTP
session, and before each move of the chosen colour times qv_genmove for
that colour; then plays the professional's move.  So every generation
follows the program's own analysis of the position two moves earlier, as
in a game it plays, where the persistent caches keep what the moves since
left untouched.  Prints the median and maximum per game and over all, and
by move range.  With --cold, each timed generation is instead the first
look of a fresh process at the position (loaded with loadsgf), at every
STEP-th move of the colour: the figure of a program asked about a position
it has not seen.

Usage: game_genmove_time.py QUORVIN [--games N] [--first K] [--moves M]
       [--colour white|black] [--level L] [--cold [--step STEP]]
"""
import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "mining"))
import goban_games as g  # noqa: E402
from gtp_session import ask, start_engine  # noqa: E402

RANGES = [(1, 50), (51, 100), (101, 150), (151, 200)]


def replay(proc, moves, colour, limit):
    """The (move number, seconds) of each timed generation of one game."""
    times = []
    ask(proc, "boardsize 19")
    for number, (who, pt) in enumerate(moves[:limit], start=1):
        name = "black" if who == "B" else "white"
        if name == colour:
            start = time.perf_counter()
            ask(proc, "qv_genmove %s 1" % name)
            times.append((number, time.perf_counter() - start))
        if pt is not None and not ask(proc, "%s %s" % (name, g.vertex(pt))).startswith("="):
            break
    return times


def cold_times(program, level, path, moves, colour, limit, step):
    """The (move number, seconds) of fresh-process generations at every
    step-th move of the colour."""
    times = []
    mover = "B" if colour == "black" else "W"
    numbers = [n for n, (who, _) in enumerate(moves[:limit], start=1) if who == mover]
    for number in numbers[step - 1::step]:
        proc = start_engine(program, level)
        if ask(proc, "loadsgf %s %d" % (path, number)).startswith("="):
            start = time.perf_counter()
            ask(proc, "qv_genmove %s 1" % colour)
            times.append((number, time.perf_counter() - start))
        ask(proc, "quit")
        proc.wait()
    return times


def figures(seconds):
    return "median %.3f s, maximum %.3f s" % (statistics.median(seconds), max(seconds))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--games", type=int, default=3)
    ap.add_argument("--first", type=int, default=0)
    ap.add_argument("--moves", type=int, default=200)
    ap.add_argument("--colour", choices=("black", "white"), default="white")
    ap.add_argument("--level", type=int, default=10)
    ap.add_argument("--cold", action="store_true")
    ap.add_argument("--step", type=int, default=10)
    args = ap.parse_args()
    games = g.mining_games()[args.first:args.first + args.games]
    proc = start_engine(args.program, args.level)
    every = []
    for path, moves in games:
        if args.cold:
            times = cold_times(args.program, args.level, path, moves, args.colour, args.moves,
                               args.step)
        else:
            times = replay(proc, moves, args.colour, args.moves)
        if times:
            print("%s: %d generations, %s" % (os.path.basename(path), len(times),
                                              figures([t for _, t in times])))
        every += times
    ask(proc, "quit")
    if not every:
        sys.exit("no generations timed")
    print("level %d, %s: %d generations in %d games, %s"
          % (args.level, args.colour, len(every), len(games), figures([t for _, t in every])))
    for low, high in RANGES:
        part = [t for n, t in every if low <= n <= high]
        if part:
            print("  moves %3d-%3d: %s" % (low, high, figures(part)))


if __name__ == "__main__":
    main()
