#!/usr/bin/env python3
"""How often the program plays the professional's move.

Loads positions from the mining records of goban-original-games only
(tools/mining/goban_games.py: files "Hon*", "hon*", "M*", "Nih*"; the
Tengen records are never read), at moves 20 to 150, every 5th, asks
qv_genmove for the colour to move, and reports the share of the
professional's moves found, split by move range 20-45, 50-95 and 100-150.

Usage: predict_pro_moves.py QUORVIN [--games N] [--level L] [--first K]
(the first N distinct games from game K in file order; seed 1).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "mining"))
import goban_games as g  # noqa: E402
from gtp_session import ask, start_engine  # noqa: E402

RANGES = [(20, 45), (50, 95), (100, 150)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--games", type=int, default=10)
    ap.add_argument("--first", type=int, default=0)
    ap.add_argument("--level", type=int, default=10)
    args = ap.parse_args()
    games = g.mining_games()[args.first:args.first + args.games]
    hits = {r: [0, 0] for r in RANGES}
    proc = start_engine(args.program, args.level)
    ask(proc, "boardsize 19")
    for _path, moves in games:
        for number in range(20, 151, 5):
            if number >= len(moves):
                break
            rng = next((r for r in RANGES if r[0] <= number <= r[1]), None)
            if rng is None or moves[number][1] is None:
                continue
            ask(proc, "boardsize 19")
            ok = True
            for colour, pt in moves[:number]:
                if pt is not None and not ask(proc, "%s %s" % ("black" if colour == "B" else "white",
                                                              g.vertex(pt))).startswith("="):
                    ok = False
                    break
            if not ok:
                continue
            colour, pt = moves[number]
            answer = ask(proc, "qv_genmove %s 1" % ("black" if colour == "B" else "white"))
            hits[rng][1] += 1
            hits[rng][0] += answer[1:].strip().upper() == g.vertex(pt)
    ask(proc, "quit")
    print("games %d from %d, level %d" % (len(games), args.first, args.level))
    for r in RANGES:
        found, total = hits[r]
        print("moves %3d-%3d: %4d of %4d professional moves (%.1f%%)"
              % (r[0], r[1], found, total, 100.0 * found / total if total else 0.0))


if __name__ == "__main__":
    main()
