#!/usr/bin/env python3
"""The cache options reach the reader and change no answer.

Runs one GTP script of attack and defend questions with the default cache,
with --hash 0, with a tiny cache (-M 0.001, which overflows and reports its
partial clears with -d 0x8000), and with budgets that are negative, not a
number or too large; every run answers the same.
"""
import subprocess
import sys

SCRIPT = """boardsize 9
black C3
white D3
black C4
white B3
black E4
white D4
black D5
white C5
white B4
black E3
white E5
black F5
white C2
black D2
white B2
black E6
"""

QUESTIONS = ["C3", "D3", "C4", "B3", "E4", "D4", "D5", "C5", "E3", "E5", "C2", "D2"]


def run(program, options):
    lines = SCRIPT + "".join("attack %s\ndefend %s\n" % (v, v) for v in QUESTIONS) + "quit\n"
    proc = subprocess.run([program, "--mode", "gtp", "--quiet"] + options, input=lines,
                          capture_output=True, text=True, timeout=300)
    return proc


def main():
    program = sys.argv[1]
    failures = []
    reference = run(program, [])
    if reference.returncode != 0:
        failures.append("default run failed: %s" % reference.stderr[-500:])
    cases = [
        (["--hash", "0"], None),
        (["-M", "0.001", "-d", "0x8000"], "Hashtable cleared because it was full.\n"),
        (["-M", "-5"], None),
        (["-M", "nan"], None),
        (["-M", "1e30"], "Warning: failed to allocate hashtable, caching disabled.\n"),
        (["--cache-size", "0"], None),
    ]
    for options, wanted in cases:
        proc = run(program, options)
        if proc.returncode != 0:
            failures.append("%s: exit status %d" % (options, proc.returncode))
        if proc.stdout != reference.stdout:
            failures.append("%s: answers differ" % options)
        if wanted and wanted not in proc.stderr:
            failures.append("%s: missing %r on the error stream" % (options, wanted))
        if not wanted and "Warning" in proc.stderr:
            failures.append("%s: unexpected warning" % options)
        if "runtime error" in proc.stderr or "Sanitizer" in proc.stderr:
            failures.append("%s: sanitizer report" % options)
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
