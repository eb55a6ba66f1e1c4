#!/usr/bin/env python3
"""The clock options reach the game clock: the program accepts them, and
with --autolevel it writes the level report "autolevel.dat" at exit."""
import os
import subprocess
import sys
import tempfile

HEADER = ("#\n#  level  prediction   expected  time/move\n"
          "#-----------------------------------------\n")


def run(program, args, cwd):
    return subprocess.run([program, "--quiet", "--mode", "gtp"] + args,
                          input=b"quit\n", capture_output=True, cwd=cwd, timeout=30)


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []
    cases = [
        (["--clock", "600"], False),
        (["--byo-time", "30", "--byo-period", "5"], False),
        (["--clock", "soon"], False),       # read as 0: the hour stays
        (["--clock", "600", "--autolevel"], True),
    ]
    for args, report in cases:
        with tempfile.TemporaryDirectory() as cwd:
            r = run(program, args, cwd)
            path = os.path.join(cwd, "autolevel.dat")
            if r.returncode != 0 or r.stdout != b"= \n\n":
                failures.append("%s: status %d, output %r, errors %r"
                                % (args, r.returncode, r.stdout, r.stderr))
            elif os.path.exists(path) != report:
                failures.append("%s: autolevel.dat %s" % (args, "missing" if report else "written"))
            elif report and open(path).read() != HEADER:
                failures.append("%s: autolevel.dat is %r" % (args, open(path).read()))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
