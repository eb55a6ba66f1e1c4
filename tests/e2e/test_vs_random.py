#!/usr/bin/env python3
"""A short match against a random legal player (the full one is in bench/):
two games on 7x7 and two on 9x9, one with each colour on each board,
judged by the program's own final_score; the program must win all four
without an illegal move, a refused command or a crash.  The games are won
with the
stand-ins of the move generation: see tests/STAND_INS.md."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "bench", "vs_random.py")


def main():
    program = sys.argv[1]
    failed = False
    for size in ("7", "9"):
        proc = subprocess.run([sys.executable, SCRIPT, program, "--games", "2", "--size", size,
                               "--transcripts"],
                              capture_output=True, text=True, timeout=300)
        sys.stdout.write(proc.stdout)
        sys.stderr.write(proc.stderr)
        if proc.returncode != 0:
            print("FAIL: the program did not win every game on %sx%s" % (size, size))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
