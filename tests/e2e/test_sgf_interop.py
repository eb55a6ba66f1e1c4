#!/usr/bin/env python3
"""Our SGF reader and writer against an independent parser, @sabaki/sgf.

Usage: test_sgf_interop.py PROGRAM   (QV_BUILD_DIR names the build tree)

For the fixtures in tests/sgf/interop and for random trees written here as
SGF text, the test tool sgf_json reads each file with our reader, writes it
again with our writer and prints both trees as JSON.  @sabaki/sgf (installed
into <build>/npm on first use) parses the same files.  The test checks:
  - both parsers read each input file as the same tree;
  - both read our written file as the same tree;
  - our written file holds the tree we read, except that the writer joins
    several comments (C, N, and the player names) of one node into one.
Property order within a node is not part of an SGF tree, and point lists
are sets, so they are compared sorted, with compressed lists ("aa:cc")
expanded.
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

from sabaki_npm import ensure_packages

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(os.path.dirname(HERE), "sgf", "interop")
POINT_LISTS = {"AB", "AW", "AE", "TR", "CR", "SQ", "MA", "SL", "DD", "VW", "TB", "TW"}
WHITESPACE = " \t\n\v\f\r"
LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"


# ---------------------------------------------------------------------------
# Random trees as SGF text
# ---------------------------------------------------------------------------

def random_text(rng):
    """Text with the characters that need care, without white space at
    either end (our reader trims it, as SGF readers commonly do)."""
    alphabet = "ab]\\:[;()x\n \t" + "é日"
    text = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 12)))
    return text.strip(WHITESPACE)


def random_point(rng, allow_compressed):
    if rng.random() < 0.1:
        return ""
    point = rng.choice(LETTERS[:19]) + rng.choice(LETTERS[:19])
    if allow_compressed and rng.random() < 0.2:
        point += ":" + rng.choice(LETTERS[:19]) + rng.choice(LETTERS[:19])
    return point


def escape(value, rng):
    """SGF escapes, with some needless ones and soft line breaks mixed in."""
    out = []
    for c in value:
        if rng.random() < 0.05:
            out.append("\\\n")
        if c in "\\]" or (c.isalpha() and rng.random() < 0.1):
            out.append("\\" + c)
        else:
            out.append(c)
    if rng.random() < 0.05:
        out.append("\\\n")
    return "".join(out)


def blank(rng):
    return rng.choice(["", "", "", " ", "\n", "  \t"])


COMMENT_STYLE = {"C", "N", "PB", "PW", "BR", "WR"}
TEXT_NAMES = ["C", "N", "PB", "PW", "BR", "WR", "GN", "DT", "XX", "L", "RE", "KM"]
POINT_NAMES = ["B", "W", "AB", "AW", "AE", "TR", "CR", "SQ", "MA"]


def random_property(rng):
    kind = rng.random()
    if kind < 0.4:
        name = rng.choice(POINT_NAMES)
        values = [random_point(rng, name in POINT_LISTS) for _ in range(rng.randint(1, 3))]
    elif kind < 0.8:
        name = rng.choice(TEXT_NAMES)
        values = [random_text(rng) for _ in range(rng.randint(1, 2))]
        if name in COMMENT_STYLE:
            # The writer joins these with line breaks, and white space at
            # either end of a value is trimmed by our reader alone.
            values = [v or "x" for v in values]
    elif kind < 0.9:
        name = "LB"
        values = [random_point(rng, False) + ":" + random_text(rng)]
    else:
        # Lower-case letters: dropped from a name, and a name without
        # upper-case letters is skipped with its values.
        name = rng.choice(["AddBlack", "comment", "xy"])
        values = [random_point(rng, False)]
    text = name + blank(rng)
    for v in values:
        text += "[" + escape(v, rng) + "]" + blank(rng)
    return text


def random_node(rng, root=False):
    text = ";" + blank(rng)
    if root:
        text += "GM[1]" + blank(rng)
    for _ in range(rng.randint(0, 5)):
        text += random_property(rng)
    return text


def random_tree(rng, depth=0):
    text = "(" + blank(rng)
    for k in range(rng.randint(1, 4)):
        text += random_node(rng, root=(depth == 0 and k == 0))
    if depth < 4:
        for _ in range(rng.choice([0, 0, 1, 2, 3])):
            text += random_tree(rng, depth + 1) + blank(rng)
    return text + ")"


# ---------------------------------------------------------------------------
# Comparison
# ---------------------------------------------------------------------------

def expand(value):
    if len(value) == 5 and value[2] == ":" and all(c in LETTERS for c in value[:2] + value[3:]):
        c1, r1 = LETTERS.index(value[0]), LETTERS.index(value[1])
        c2, r2 = LETTERS.index(value[3]), LETTERS.index(value[4])
        return [LETTERS[c] + LETTERS[r]
                for r in range(min(r1, r2), max(r1, r2) + 1)
                for c in range(min(c1, c2), max(c1, c2) + 1)]
    return [value]


def normalise(node):
    data = {}
    for name, values in node["data"].items():
        if name in POINT_LISTS:
            values = sorted(p for v in values for p in expand(v))
        data[name] = values
    return {"data": data, "children": [normalise(c) for c in node["children"]]}


def reader_trim(text):
    text = text.lstrip(WHITESPACE)
    while len(text) > 1 and text[-1] in WHITESPACE:
        text = text[:-1]
    return text


def joined_comments(node):
    """The tree as our writer stores it: the comment-style properties of a
    node joined into one value with line breaks."""
    data = dict(node["data"])
    names = ["C", "N", "PB" if "PB" in data else "BR", "PW" if "PW" in data else "WR"]
    for name in names:
        if name in data and len(data[name]) > 1:
            data[name] = [reader_trim("\n".join(data[name]))]
    return {"data": data, "children": [joined_comments(c) for c in node["children"]]}


def first_difference(a, b, path="root"):
    if a["data"] != b["data"]:
        return "%s: %r != %r" % (path, a["data"], b["data"])
    if len(a["children"]) != len(b["children"]):
        return "%s: %d != %d children" % (path, len(a["children"]), len(b["children"]))
    for k, (x, y) in enumerate(zip(a["children"], b["children"])):
        d = first_difference(x, y, "%s/%d" % (path, k))
        if d:
            return d
    return None


def main():
    build = os.environ.get("QV_BUILD_DIR") or os.path.dirname(os.path.abspath(sys.argv[1]))
    tool = os.path.join(build, "test-tools", "sgf_json")
    env = ensure_packages(os.path.join(build, "npm"))

    work = tempfile.mkdtemp(prefix="qv_interop_")
    try:
        inputs = [os.path.join(FIXTURES, f) for f in sorted(os.listdir(FIXTURES))
                  if f.endswith(".sgf")]
        rng = random.Random(20240601)
        for k in range(80):
            path = os.path.join(work, "random%02d.sgf" % k)
            with open(path, "w", encoding="utf-8") as f:
                f.write(random_tree(rng))
            inputs.append(path)

        ours_in, ours_out, written = {}, {}, {}
        for path in inputs:
            out = os.path.join(work, "ours_" + os.path.basename(path))
            run = subprocess.run([tool, path, out], capture_output=True, timeout=60)
            if run.returncode != 0:
                print("%s: our reader or writer failed:\n%s" % (path, run.stderr.decode()))
                return 1
            ours_in[path] = json.loads(run.stdout)
            again = subprocess.run([tool, out], capture_output=True, timeout=60)
            if again.returncode != 0:
                print("%s: our reader fails on our own output:\n%s\n--- ours\n%s"
                      % (path, again.stderr.decode(), open(out, encoding="utf-8").read()))
                return 1
            ours_out[out] = json.loads(again.stdout)
            written[path] = out

        run = subprocess.run(["node", os.path.join(HERE, "sabaki_json.js")]
                             + inputs + list(written.values()),
                             capture_output=True, check=True, env=env, timeout=120)
        sabaki = json.loads(run.stdout)

        failures = 0
        for path in inputs:
            out = written[path]
            checks = [
                ("input read differently", ours_in[path], sabaki[path]),
                ("our output read differently", ours_out[out], sabaki[out]),
            ]
            for what, ours, theirs in checks:
                if isinstance(theirs, dict):
                    print("%s: @sabaki/sgf failed: %s" % (path, theirs["error"]))
                    failures += 1
                    continue
                if len(ours) != 1 or len(theirs) != 1:
                    print("%s: %s: %d and %d game trees" % (path, what, len(ours), len(theirs)))
                    failures += 1
                    continue
                diff = first_difference(normalise(ours[0]), normalise(theirs[0]))
                if diff:
                    print("%s: %s (ours, @sabaki/sgf): %s" % (path, what, diff))
                    failures += 1
            diff = first_difference(normalise(joined_comments(ours_in[path][0])),
                                    normalise(ours_out[out][0]))
            if diff:
                print("%s: our output holds another tree (read, written): %s" % (path, diff))
                failures += 1
            if failures:
                with open(path, encoding="utf-8") as f:
                    print("--- input\n%s\n--- ours\n%s"
                          % (f.read(), open(out, encoding="utf-8").read()))
                return 1
        print("%d files read and written alike by both parsers" % len(inputs))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
