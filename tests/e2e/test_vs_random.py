#!/usr/bin/env python3
"""A short match against a random legal player (the full one is in bench/):
two games on 7x7, one with each colour, judged by the program's own
final_score; the program must win both without an illegal move, a refused
command or a crash.  The games are won with the
stand-ins of the move generation: see tests/STAND_INS.md."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "bench", "vs_random.py")


def main():
    program = sys.argv[1]
    proc = subprocess.run([sys.executable, SCRIPT, program, "--games", "2", "--size", "7",
                           "--transcripts"],
                          capture_output=True, text=True, timeout=300)
    sys.stdout.write(proc.stdout)
    sys.stderr.write(proc.stderr)
    if proc.returncode != 0:
        print("FAIL: the program did not win every game")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
