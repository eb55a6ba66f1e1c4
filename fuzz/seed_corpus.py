#!/usr/bin/env python3
"""Seeds the fuzzers' corpora from the test fixtures: every SGF file under
tests/ for fuzz_sgf, every GTP transcript (tests/gtp/*.gtp) for fuzz_gtp.

Usage: seed_corpus.py OUTDIR   (makes OUTDIR/sgf and OUTDIR/gtp)
"""
import hashlib
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def seed(kind, paths, outdir):
    target = os.path.join(outdir, kind)
    os.makedirs(target, exist_ok=True)
    count = 0
    for path in paths:
        with open(path, "rb") as f:
            data = f.read()
        if not data or len(data) > 64 * 1024:
            continue
        name = hashlib.sha1(data).hexdigest()
        with open(os.path.join(target, name), "wb") as f:
            f.write(data)
        count += 1
    print("%s: %d seeds in %s" % (kind, count, target))


def files_under(top, suffix):
    for dirpath, _, names in os.walk(top):
        for name in sorted(names):
            if name.endswith(suffix):
                yield os.path.join(dirpath, name)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    outdir = sys.argv[1]
    tests = os.path.join(ROOT, "tests")
    seed("sgf", files_under(tests, ".sgf"), outdir)
    seed("gtp", files_under(os.path.join(tests, "gtp"), ".gtp"), outdir)


if __name__ == "__main__":
    main()
