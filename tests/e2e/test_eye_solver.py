#!/usr/bin/env python3
"""The eye-shape solver (tools/eyesolve in the build directory named by
QV_BUILD_DIR) against the program's table and small tables of its own.

Over patterns/eyes.pat every graph holds the eyes and vital points the
solver finds, except three shapes the table keeps on the safer side (the
graph comments say why): 401 and 506, where the owner lives by playing the
corner and winning back the opponent's ko capture with a double atari, and
512, whose corner point is vital for the attacker only.

argv[1] is the program (not used)."""
import os
import re
import subprocess
import sys
import tempfile

BUILD = os.environ.get("QV_BUILD_DIR", ".")
SOLVER = os.path.join(BUILD, "tools", "eyesolve")
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "patterns", "eyes.pat")

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


def run(args):
    return subprocess.run([SOLVER] + args, capture_output=True, text=True, timeout=600)


def run_source(text, args=()):
    with tempfile.NamedTemporaryFile("w", suffix=".pat", delete=False) as f:
        f.write(text)
        name = f.name
    try:
        return run(list(args) + [name])
    finally:
        os.unlink(name)


def mismatches(out):
    """{graph id: [problems]} from a report."""
    found, graph = {}, None
    for line in out.splitlines():
        m = re.match(r"graph (\d+):", line)
        if m:
            graph = int(m.group(1))
        m = re.search(r"MISMATCH: (.*)$", line)
        if m:
            found.setdefault(graph, []).append(m.group(1))
        if "every space is taken by an earlier graph" in line:
            found.setdefault(graph, []).append("taken")
    return found


def program_table():
    r = run([TABLE])
    check(r.returncode == 1, "the program's table: exit %d, want 1" % r.returncode)
    check(len(re.findall(r"(?m)^graph \d+:", r.stdout)) == 225, "the program's table: 225 graphs")
    got = mismatches(r.stdout)
    want = {401: ["eyes"], 506: ["eyes"], 512: ["defence at 3 vital 3"]}
    check(got == want, "the program's table: mismatches %s, want %s" % (got, want))
    check(r.stdout.rstrip().endswith("3 mismatches"), "the program's table: the count")


# Shapes with the values right for Go: every one holds.
RIGHT = """eyes right
# stones on both ends of a three: the owner captures them
graph 301
diagram
    X.X
max 2
min 2
# straight three, the middle vital
graph 302
diagram
    x*x
max 2
min 1
# the bent four with the bend in the corner lives: the opponent's placement
# beside the corner is answered on the corner
graph 401
diagram
    -.
    -...
edges
    -1
    -211
max 2
min 2
# four round the corner with marginal ends and a stone beside the corner:
# the one eye hangs on a ko, which the opponent wins
graph 414
diagram
    !
    .X!
edges
    1
    211
max 0
min 0
# square four with stones on a diagonal, before the square itself
graph 424
diagram
    X*
    *X
max 2
min 1
graph 431
diagram
    xx
    xx
max 1
min 1
# rectangular six in the corner lives
graph 601
diagram
    ...
    ...
edges
    100
    211
max 2
min 2
"""


def right_table():
    r = run_source(RIGHT)
    check(r.returncode == 0, "right table: exit %d, want 0:\n%s" % (r.returncode, r.stdout))
    check(r.stdout.rstrip().endswith("0 mismatches"), "right table: no mismatch")
    check(mismatches(r.stdout) == {}, "right table: %s" % mismatches(r.stdout))
    # Vertex by vertex, what is vital in every space the graph answers for.
    check("graph 302: max 2 min 1 vital 1; 3 of 4 spaces answered here; found 2/1; "
          "vital everywhere: 0- 1* 2-" in r.stdout, "right table: the line of 302")
    check("graph 424: max 2 min 1 vital 1; 1 of 1 spaces answered here; found 2/1; "
          "vital everywhere: 0- 1* 2* 3-" in r.stdout, "right table: the line of 424")
    # The square answers for its placements of stones except the diagonal
    # ones, which 424 takes.
    check("graph 431: max 1 min 1 vital -1; 13 of 15 spaces answered here; found 1/1" in r.stdout,
          "right table: the line of 431")


# Shapes with values wrong for Go, each fault of its own kind.
WRONG = """eyes wrong
# an end of a three is no vital point (the three empty, or a stone on the
# far end)
graph 301
diagram
    *.x
max 2
min 1
# the only placement 301 leaves, stones on both ends, is right here
graph 302
diagram
    x*x
max 2
min 2
# everything 303 would answer for is taken by the shapes before it
graph 303
diagram
    x*x
max 2
min 1
# the opponent reduces a pyramid four to one eye
graph 401
diagram
    -.
    .*.
max 2
min 2
# without the diagonal shape before it the square answers wrongly there
graph 431
diagram
    xx
    xx
max 1
min 1
"""


def wrong_table():
    r = run_source(WRONG)
    check(r.returncode == 1, "wrong table: exit %d, want 1" % r.returncode)
    got = mismatches(r.stdout)
    want = {301: ["attack at 0 defence at 0 vital 0"] * 2, 303: ["taken"], 401: ["eyes"],
            431: ["eyes", "eyes"]}
    check(got == want, "wrong table: %s, want %s" % (got, want))
    check(r.stdout.rstrip().endswith("6 mismatches"), "wrong table: the count")


# A shape right as drawn and wrong bent round a corner.
CORNERED = """eyes cornered
graph 304
diagram
    !.x
max 1
min 1
"""


def layouts():
    r = run_source(CORNERED)
    check(r.returncode == 0, "drawing only: exit %d" % r.returncode)
    r = run_source(CORNERED, ["--layouts"])
    check(r.returncode == 1, "--layouts: exit %d" % r.returncode)
    check(mismatches(r.stdout) == {304: ["eyes", "eyes"]}, "--layouts: %s" % mismatches(r.stdout))
    # The spaces are drawn with the wall ("#") and blanks beyond the edges.
    check("##!" in r.stdout, "--layouts: the corner drawn")


# Eight inner points are more than the evaluation matches against the
# graphs: the straight eight's wrong values are never consulted, while the
# eight with a marginal end, seven inner points, is checked.
UNCONSULTED = """eyes unconsulted
graph 801
diagram
    ........
max 0
min 0
graph 802
diagram
    !.......
max 0
min 0
"""


def unconsulted():
    r = run_source(UNCONSULTED)
    check(r.returncode == 1, "unconsulted: exit %d, want 1" % r.returncode)
    check("graph 801: max 0 min 0 vital -1; never consulted: 8 inner points, the evaluation "
          "matches at most 7\n" in r.stdout, "unconsulted: the line of 801:\n" + r.stdout)
    check(mismatches(r.stdout) == {802: ["eyes"]}, "unconsulted: %s" % mismatches(r.stdout))
    check(r.stdout.rstrip().endswith("1 mismatches"), "unconsulted: the count")


def verbose_lines():
    r = run_source(RIGHT, ["-v", "--graph", "302"])
    check(r.returncode == 0, "-v: exit %d" % r.returncode)
    check(re.findall(r"(?m)^graph \d+", r.stdout) == ["graph 302"], "--graph: only 302")
    check("  owner first: O 0,1" in r.stdout, "-v: the owner's main line:\n" + r.stdout)
    check("  opponent first: X 0,1" in r.stdout, "-v: the opponent's main line")


def bad_input():
    r = run([])
    check(r.returncode == 2 and "usage" in r.stderr, "no source: %d %r" % (r.returncode, r.stderr))
    r = run(["--frobnicate", TABLE])
    check(r.returncode == 2 and "usage" in r.stderr, "unknown option")
    r = run([os.path.join(tempfile.gettempdir(), "no-such-eyes.pat")])
    check(r.returncode == 2 and "cannot open" in r.stderr, "missing file: %r" % r.stderr)
    r = run_source("eyes t\ngraph 201\ndiagram\n    x.\nmax 1\nmin 0\n")
    check(r.returncode == 2 and re.search(r":2: graph 201: .*vital vertex", r.stderr),
          "malformed source: %d %r" % (r.returncode, r.stderr))
    # A drawing whose edge values no placement can meet.
    r = run_source("eyes t\ngraph 301\ndiagram\n    x.x\nedges\n    222\nmax 2\nmin 1\nvital 1\n")
    check(r.returncode == 2, "impossible edges: %d %r" % (r.returncode, r.stderr))


program_table()
right_table()
wrong_table()
layouts()
unconsulted()
verbose_lines()
bad_input()
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
