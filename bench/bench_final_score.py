#!/usr/bin/env python3
"""Time final_score on the finished positions of the hand-scored set
(tests/scoring) and count the moves of its two play-outs: the protocol's
own play-out before the count and the aftermath's play-out of the count.

Usage: bench_final_score.py PROGRAM [--sizes 9,19] [--level N]

One line per position: board size, seconds of final_score, moves of the
protocol's play-out and of the aftermath's (passes included), the score.
The play-outs are read from the debug traces of scoring (0x10000) and of
the aftermath (0x20000) on the error stream."""
import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from case_files import read_suite  # noqa: E402
import test_scoring_set  # noqa: E402

PLAYOUT_MOVE = re.compile(r"^\d+ (black|white) move ", re.M)
AFTERMATH_MOVE = re.compile(r"^\d+ (black|white) move \S+ \(nodes", re.M)


def setup_commands(case):
    commands = ["boardsize %d" % case.size, "komi %s" % case.directive("komi")[0]]
    for _, keyword, words in case.directives:
        if keyword == "captured":
            commands += ["%s %s" % (words[0], v) for v in words[1:]]
    for colour in ("black", "white"):
        commands += ["%s %s" % (c, v) for c, v in case.stones() if c == colour]
    return commands


def run_case(program, case, level):
    """(seconds of final_score, play-out moves, aftermath moves, score)."""
    argv = [program, "--mode", "gtp", "--quiet", "--seed", "1", "--level", str(level)]
    setup = "\n".join(setup_commands(case)) + "\n"
    # The set-up alone, to take its time off.
    start = time.time()
    subprocess.run(argv, input=setup + "quit\n", capture_output=True, text=True)
    setup_seconds = time.time() - start
    start = time.time()
    r = subprocess.run(argv + ["-d", "0x30000"], input=setup + "final_score\nquit\n",
                       capture_output=True, text=True)
    seconds = time.time() - start - setup_seconds
    aftermath = len(AFTERMATH_MOVE.findall(r.stderr))
    playout = len(PLAYOUT_MOVE.findall(r.stderr)) - aftermath
    answers = [a for a in r.stdout.split("\n") if a.startswith("=")]
    return seconds, playout, aftermath, answers[-2][1:].strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--sizes", default="9,19")
    parser.add_argument("--level", type=int, default=10)
    args = parser.parse_args()
    sizes = {int(s) for s in args.sizes.split(",")}
    _, cases, faults = read_suite([], test_scoring_set.SCORING, test_scoring_set.case_problems)
    if faults:
        print("\n".join(faults))
        return 1
    print("size  seconds  play-out  aftermath  score     position")
    totals = {}
    for case in cases:
        if case.size not in sizes:
            continue
        seconds, playout, aftermath, score = run_case(args.program, case, args.level)
        totals.setdefault(case.size, []).append(seconds)
        print("%4d  %7.2f  %8d  %9d  %-8s  %s" % (case.size, seconds, playout, aftermath, score,
                                                  case.title))
    for size, times in sorted(totals.items()):
        print("%dx%d: %d positions, mean %.2f s, max %.2f s" % (
            size, size, len(times), sum(times) / len(times), max(times)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
