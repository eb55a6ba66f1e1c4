#!/usr/bin/env python3
"""The pattern compiler rejects malformed sources with a located message,
exit status 1 and no output file, and compiles well-formed ones.

argv[1] is the program; the compiler is tools/patcompile in the build
directory named by QV_BUILD_DIR."""
import os
import subprocess
import sys
import tempfile

COMPILER = os.path.join(os.environ.get("QV_BUILD_DIR", "."), "tools", "patcompile")

GOOD = """database demo

pattern Good
diagram
    ?X.
    XO*
    ?..
labels
    ?a.
    XO*
    ?b.
anchor O
class VALUE
value 12.5
constraint countlib(a) == 1 && play_attack_defend_n(color, 1, 2, *, b, a)

pattern ActionOnly
diagram
    O*
anchor O
action add_antisuji_move(*)

pattern Both
diagram
    O*
anchor O
constraint safe_move(*, other)
action add_antisuji_move(*)
"""


def function_body(text, name):
    start = text.index(name + "(")
    return text[start:text.index("\n}\n", start)]

# (name, source, expected part of the message)
BAD = [
    ("no table", "pattern P\ndiagram\n    O*\nanchor O\n", "names no table"),
    ("no anchor", "database d\npattern P\ndiagram\n    O*\n", "needs 'anchor X' or 'anchor O'"),
    ("anchor missing", "database d\npattern P\ndiagram\n    O*\nanchor X\n", "has no 'X' stone"),
    ("no move", "database d\npattern P\ndiagram\n    O.\nanchor O\n", "no move point"),
    ("two moves", "database d\npattern P\ndiagram\n    *O*\nanchor O\n", "more than one move point"),
    ("bad cell", "database d\npattern P\ndiagram\n    O*Q\nanchor O\n", "unknown diagram character 'Q'"),
    ("ragged rows", "database d\npattern P\ndiagram\n    O*\n    ...\nanchor O\n", "same width"),
    ("edge on some rows", "database d\npattern P\ndiagram\n    |O*\n    ..\nanchor O\n", "side edges"),
    ("value without class", "database d\npattern P\ndiagram\n    O*\nanchor O\nvalue 3\n",
     "'value' given without class VALUE"),
    ("class without value", "database d\npattern P\ndiagram\n    O*\nanchor O\nclass SHAPE\n",
     "class SHAPE needs a nonzero 'shape'"),
    ("unknown class", "database d\npattern P\ndiagram\n    O*\nanchor O\nclass CUTS\n", "unknown class 'CUTS'"),
    ("unknown helper", "database d\npattern P\ndiagram\n    O*\nanchor O\nhelper my_helper\n",
     "unknown helper 'my_helper'"),
    ("unknown keyword", "database d\npattern P\ndiagram\n    O*\nanchor O\ncolour 3\n", "unknown keyword 'colour'"),
    ("order not the diagram", "database d\npattern P\ndiagram\n    XO*\nanchor O\norder O(0,0) X(0,-1) .(0,1)\n",
     "breaks the grouping"),
    ("order wrong element", "database d\npattern P\ndiagram\n    XO*\nanchor O\norder X(0,1) O(0,0) .(0,1)\n",
     "is not in the diagram"),
    ("order incomplete", "database d\npattern P\ndiagram\n    XO*\nanchor O\norder X(0,-1) O(0,0)\n",
     "names 2 of the diagram's 3"),
    ("trfno too small", "database d\npattern P\ndiagram\n    XO*\n    .O.\nanchor O\ntrfno 4\n", "misses orientations"),
    ("trfno value", "database d\npattern P\ndiagram\n    XO*\nanchor O\ntrfno 3\n", "trfno must be"),
    ("unknown operation", "database d\npattern P\ndiagram\n    O*\nlabels\n    a*\nanchor O\nconstraint libs(a) > 1\n",
     "unknown operation 'libs'"),
    ("not a label", "database d\npattern P\ndiagram\n    O*\nanchor O\nconstraint countlib(a) > 1\n",
     "'a' is not a label"),
    ("unused label", "database d\npattern P\ndiagram\n    O*.\nlabels\n    ab.\nanchor O\nconstraint countlib(a) > 1\n",
     "label 'b' is not used"),
    ("label on the move's letter t", "database d\npattern P\ndiagram\n    O*\nlabels\n    t*\nanchor O\nconstraint countlib(t) > 1\n",
     "label diagram shows 't'"),
    ("sequence too short", "database d\npattern P\ndiagram\n    O*\nlabels\n    a*\nanchor O\n"
     "constraint play_attack_defend_n(color, 1, 2, *, a)\n", "too few arguments"),
    ("pass as a target", "database d\npattern P\ndiagram\n    O*\nlabels\n    a*\nanchor O\n"
     "constraint play_attack_defend_n(color, 1, 1, *, pass)\n", "expected a point"),
    ("adder in a constraint", "database d\npattern P\ndiagram\n    O*\nanchor O\nconstraint add_antisuji_move(*)\n",
     "may only be used in an action"),
    ("statement not a call", "database d\npattern P\ndiagram\n    O*\nanchor O\naction 3;\n",
     "must be a call"),
    ("base outside the diagram", "database d\npattern P\ndiagram\n    O.\nanchor O\nnomove\nconstraint safe_move(*, color)\n",
     "lies outside the diagram"),
    ("nomove with a move", "database d\npattern P\ndiagram\n    O*\nanchor O\nnomove\n", "'nomove' given"),
    ("book repeats", "book b\nsize 5\nentry E1\nstones\nmove (0,0)\nweight 3\nentry E2\nstones\nmove (0,0)\nweight 4\n",
     "repeats the position and move"),
    ("book off the board", "book b\nsize 5\nentry E1\nstones X(3,0)\nmove (0,0)\nweight 3\n", "lies off a board of size 5"),
    ("book even size", "book b\nsize 8\nentry E1\nstones\nmove (0,0)\nweight 3\n", "odd"),
    ("eye vital type", "eyes g\ngraph 201\ndiagram\n    x.\nmax 1\nmin 0\nvital 0\n", "not of a vital type"),
    ("eye without vital", "eyes g\ngraph 201\ndiagram\n    x.\nmax 1\nmin 0\n", "needs a vital vertex"),
    ("eye order", "eyes g\ngraph 201\ndiagram\n    xx\nmax 1\nmin 1\ngraph 101\ndiagram\n    x\nmax 1\nmin 1\n",
     "increasing number"),
]


def run(source, tmp):
    src = os.path.join(tmp, "src.pat")
    out = os.path.join(tmp, "out.cpp")
    with open(src, "w") as f:
        f.write(source)
    if os.path.exists(out):
        os.remove(out)
    proc = subprocess.run([COMPILER, "-o", out, src], capture_output=True, text=True)
    return proc, out


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        proc, out = run(GOOD, tmp)
        if proc.returncode != 0 or not os.path.exists(out):
            failures.append("good source: " + proc.stderr)
        else:
            text = open(out).read()
            for want in ("struct pattern demo[]", "struct pattern_db demo_db",
                         "play_attack_defend_n(color, 1, {{ti, tj}, {bi, bj}}, ai, aj)", "12.5f",
                         # Codes by their names, fields by designators, and the
                         # check that the struct has no field more.
                         ".class_ = CLASS_VALUE,", ".att = ATT_OPPONENT}",
                         ".anchored_at_X = ANCHOR_OWN,",
                         ".autohelper_flag = AUTOHELPER_CONSTRAINT | AUTOHELPER_ACTION,",
                         "static_assert(aggregate_field_count<struct pattern>() == "):
                if want not in text:
                    failures.append("good source: output lacks " + want)
            # The right operand of && is read only inside the test of the left one.
            good = function_body(text, "autohelperdemo0")
            if good.index("countlib(") > good.index("if (") or \
                    good.index("play_attack_defend_n(") < good.index("if ("):
                failures.append("good source: && is not sequenced: " + good)
            # An action-only function performs its action whatever "action" says;
            # one with both tests it first.
            if "if (action" in function_body(text, "autohelperdemo1"):
                failures.append("action-only function tests its action argument")
            if "if (action == 0)" not in function_body(text, "autohelperdemo2"):
                failures.append("constraint-and-action function does not branch")
        for name, source, want in BAD:
            proc, out = run(source, tmp)
            if proc.returncode != 1:
                failures.append("%s: exit status %d" % (name, proc.returncode))
            if os.path.exists(out):
                failures.append("%s: output file left behind" % name)
            msg = proc.stderr
            if not msg.startswith(os.path.join(tmp, "src.pat") + ":"):
                failures.append("%s: message not located: %r" % (name, msg))
            if want and want not in msg:
                failures.append("%s: message %r lacks %r" % (name, msg, want))
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
