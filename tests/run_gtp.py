#!/usr/bin/env python3
"""Feed a GTP script to the program and compare its answers byte for byte.

Usage: run_gtp.py PROGRAM SCRIPT.gtp

Header lines of the script (they are GTP comments, so the program ignores
them) set up the run:
  # args: OPTIONS...     extra command-line options (default: none)
  # exit: N              expected exit status (default 0)
The expected standard output is SCRIPT.out; when SCRIPT.err exists, the
error stream must match it too.  Every answer is also checked for framing:
'=' or '?', an optional id, a blank, and exactly one empty line after the
body.
"""
import os
import re
import shlex
import subprocess
import sys


def read_header(script_text):
    args, status = [], 0
    for line in script_text.splitlines():
        m = re.match(r"#\s*args:(.*)$", line)
        if m:
            args += shlex.split(m.group(1))
        m = re.match(r"#\s*exit:\s*(-?\d+)", line)
        if m:
            status = int(m.group(1))
    return args, status


def check_framing(out):
    """Split the output into answers and check each one's frame: the
    status and id, a blank, the body, and exactly one empty line."""
    problems = []
    if not out:
        return problems
    if not out.endswith(b"\n\n"):
        problems.append("output does not end with an empty line")
    else:
        out = out[:-2]
    for block in out.split(b"\n\n"):
        if block.startswith(b"\n") or block.endswith(b"\n") or not block:
            problems.append("more than one empty line after an answer: %r" % block[:60])
        elif not re.match(rb"^[=?](\d+)? ", block) and block != b"! panic":
            problems.append("bad answer frame: %r" % block[:60])
    return problems


def differs(what, path, got):
    """Whether `got` differs from the file at `path`; says how when it does."""
    with open(path, "rb") as f:
        want = f.read()
    if got == want:
        return False
    sys.stdout.write("%s differs\n--- expected\n%s\n--- got\n%s\n"
                     % (what, want.decode("latin-1"), got.decode("latin-1")))
    return True


def main():
    program, script = sys.argv[1], sys.argv[2]
    base = os.path.splitext(script)[0]
    with open(script, "rb") as f:
        script_bytes = f.read()
    args, want_status = read_header(script_bytes.decode("latin-1"))
    proc = subprocess.run([program, "--mode", "gtp", "--quiet"] + args,
                          input=script_bytes, capture_output=True,
                          cwd=os.path.dirname(os.path.abspath(script)), timeout=600)
    failed = differs("standard output", base + ".out", proc.stdout)
    if os.path.exists(base + ".err"):
        failed = differs("error stream", base + ".err", proc.stderr) or failed
    for problem in check_framing(proc.stdout):
        failed = True
        sys.stdout.write(problem + "\n")
    if proc.returncode != want_status:
        failed = True
        sys.stdout.write("exit status %d, expected %d\nstderr:\n%s\n"
                         % (proc.returncode, want_status, proc.stderr.decode("latin-1")))
    if b"runtime error" in proc.stderr or b"Sanitizer" in proc.stderr:
        failed = True
        sys.stdout.write("sanitizer report:\n%s\n" % proc.stderr.decode("latin-1"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
