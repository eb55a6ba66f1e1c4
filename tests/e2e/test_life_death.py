#!/usr/bin/env python3
"""The life-and-death suite (tests/life/*.t, the grammar at the top of each
file) through GTP: for each position, owl_attack and owl_defend at the
group with the owl node count of each, then, for the critical positions,
the move that genmove_black or genmove_white plays for the side to move.

Prints one line per position (ok or wrong, the answers and node counts)
and the totals.  Wrong owl answers and wrong generated moves fail the run.
The positions listed in tests/life/tofix.txt are answered wrong by the owl
as it stands: they are reported as "tofix" and do not fail the run, nor
does their generated move (which follows the owl's answer); but one of
them answered right fails it until it is taken off the list, so that the
list holds exactly the known faults.  The lines "genmove FILE: TITLE" of
the list name the positions the owl answers right whose generated move is
wrong as it stands, kept the same way.  While the
program has no owl_attack the owl part is reported as "skipped: owl not
available"; the files are checked for form either way.

Usage: test_life_death.py PROGRAM [FILE...]"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from case_files import point, read_suite, vertex  # noqa: E402
from gtp_session import GtpSession  # noqa: E402

LIFE = os.path.join(HERE, "..", "life")
TOFIX = os.path.join(LIFE, "tofix.txt")
OWL_QUERIES = ("owl_attack", "owl_defend")


def answer_problem(case, answer):
    """What is wrong with one expected owl answer, or None."""
    words = answer.split()
    if words == ["0"]:
        return None
    if len(words) != 2 or words[0] not in ("1", "2", "3"):
        return "answer '%s' is not '0' or 'C V'" % answer
    if words[1] != "PASS" and point(case.size, words[1]) is None:
        return "answer '%s' names no point" % answer
    return None


def case_problems(case):
    """The faults of form of one case."""
    problems = []
    to_move = case.directive("to_move")
    if to_move not in (["black"], ["white"]):
        problems.append("to_move black|white expected")
    checked = case.directive("checked")
    if not checked or checked[0] not in ("solver", "judgement"):
        problems.append("checked solver|judgement expected")
    for _, keyword, _ in case.directives:
        if keyword not in ("to_move", "checked"):
            problems.append("unknown line '%s'" % keyword)
    routines = [q[1] for q in case.queries]
    for routine in OWL_QUERIES:
        if routines.count(routine) != 1:
            problems.append("one %s query expected" % routine)
    for line, routine, args, answers in case.queries:
        if routine in OWL_QUERIES:
            at = point(case.size, args[0]) if len(args) == 1 else None
            if at is None or case.rows[at[0]][at[1]] == ".":
                problems.append("line %d: %s must name a stone" % (line, routine))
            if len({a.split()[0] for a in answers}) != 1:
                problems.append("line %d: the answers differ in their codes" % line)
            problems += ["line %d: %s" % (line, p) for p in
                         (answer_problem(case, a) for a in answers) if p]
        elif routine == "genmove":
            if [args] != [to_move]:
                problems.append("line %d: genmove is for the side to move" % line)
            for a in answers:
                at = point(case.size, a)
                if at is None or case.rows[at[0]][at[1]] != ".":
                    problems.append("line %d: '%s' is not an empty point" % (line, a))
        else:
            problems.append("line %d: unknown query '%s'" % (line, routine))
    return problems


def group_points(case):
    """The stones the questions are about: the owl queries' vertices and
    the vertices after "checked solver"."""
    names = [q[2][0] for q in case.queries if q[1] in OWL_QUERIES]
    checked = case.directive("checked") or []
    return [point(case.size, n) for n in names + checked[1:]]


def neighbours(n, i, j):
    return [(a, b) for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1))
            if 0 <= a < n and 0 <= b < n]


def flood(n, start, passes):
    """The points reached from start through points that pass."""
    found, todo = set(start), list(start)
    while todo:
        for q in neighbours(n, *todo.pop()):
            if q not in found and passes(q):
                found.add(q)
                todo.append(q)
    return found


def shut_in_eyes(n, rows, area, string):
    """The eye points of an opponent string shut in by the area, or None
    when it is not shut in: each neighbour in the area or in an empty
    region that only the area and the string border, one such region at
    most, and at least one neighbour in the area."""
    eyes, touches, regions = set(), False, 0
    for s in string:
        for q in neighbours(n, *s):
            if q in string or q in eyes:
                continue
            if q in area:
                touches = True
                continue
            if rows[q[0]][q[1]] != ".":
                return None
            region = flood(n, [q], lambda p: p not in area and rows[p[0]][p[1]] == ".")
            rim = {p for r in region for p in neighbours(n, *r)} - region
            if not rim <= area | string:
                return None
            eyes |= region
            regions += 1
    return eyes if touches and regions <= 1 and len(eyes) <= 6 else None


def local_area(case):
    """The group's local area as the solver finds it (local_board.h): the
    points reached from the group through empty points and its own
    colour's stones, and the opponent's strings shut in there with their
    eyes."""
    n, rows = case.size, case.rows
    start = group_points(case)
    own = rows[start[0][0]][start[0][1]]
    area = flood(n, start, lambda p: rows[p[0]][p[1]] in (".", own))
    grown = True
    while grown:
        grown = False
        for i in range(n):
            for j in range(n):
                if (i, j) in area or rows[i][j] in (".", own):
                    continue
                string = flood(n, [(i, j)], lambda p: rows[p[0]][p[1]] == rows[i][j])
                eyes = shut_in_eyes(n, rows, area, string)
                if eyes is not None:
                    area |= string | eyes
                    grown = True
    return {vertex(n, i, j) for i, j in area}


def accepted(answer, expected, area):
    """Whether an owl answer is among the expected ones; an expected PASS
    (no move needed) also accepts a move outside the local area."""
    if answer in expected:
        return True
    words = answer.split()
    return len(words) == 2 and words[1] not in area and "%s PASS" % words[0] in expected


def ask_owl(session, case):
    """(all right, the text of the answers) of one case."""
    session.set_up(case)
    area = local_area(case)
    right, parts = True, []
    for _, routine, args, expected in case.queries:
        if routine not in OWL_QUERIES:
            continue
        session.send("reset_owl_node_counter")
        answer = session.send("%s %s" % (routine, args[0]))
        nodes = int(session.send("get_owl_node_counter"))
        good = accepted(answer, expected, area)
        right &= good
        parts.append("%s %s (%d nodes)%s" % (routine, answer, nodes,
                                              "" if good else " expected " + " | ".join(expected)))
        ask_owl.nodes += nodes
    return right, ", ".join(parts)


ask_owl.nodes = 0


def ask_genmove(session, case):
    """(right, the text) of the genmove check of a critical case.  The move
    is generated by a program of its own, started with the same seed, so
    that it depends on the position alone: in the shared session the random
    part of the move values would follow every case read before, and a
    near tie could change with any case added in front of it."""
    for _, routine, args, expected in case.queries:
        if routine == "genmove":
            own = GtpSession(session.program)
            try:
                own.set_up(case)
                move = own.send("genmove_%s" % args[0])
            finally:
                own.close()
            good = move in expected
            return good, "genmove %s %s%s" % (args[0], move,
                                              "" if good else " expected " + " | ".join(expected))
    return None, ""


def case_key(case):
    """How tofix.txt names a case: its file and its title."""
    return "%s: %s" % (os.path.basename(case.path), case.title)


def read_tofix():
    """The keys of tofix.txt: one "FILE: TITLE" a line for the owl, one
    "genmove FILE: TITLE" for the generated move; "#" starts a comment, to
    the end of the line."""
    keys = {"owl": set(), "genmove": set()}
    with open(TOFIX) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line.startswith("genmove "):
                keys["genmove"].add(line[len("genmove "):])
            elif line:
                keys["owl"].add(line)
    return keys


def main():
    program = sys.argv[1]
    files, cases, faults = read_suite(sys.argv[2:], LIFE, case_problems)
    if faults:
        print("\n".join(faults))
        return 1
    print("%d positions in %d files" % (len(cases), len(files)))
    tofix = read_tofix()
    unknown = (tofix["owl"] | tofix["genmove"]) - {case_key(c) for c in cases}
    if unknown:
        print("\n".join("tofix.txt names no position: %s" % k for k in sorted(unknown)))
        return 1
    session = GtpSession(program)
    try:
        owl = session.knows("owl_attack")
        totals = {"owl": [0, 0], "genmove": [0, 0]}
        listed = {"tofix": 0, "fixed": 0}
        print("owl   move  position  answers")
        for case in cases:
            marks, texts = [], []
            for name, ask in (("owl", ask_owl), ("genmove", ask_genmove)):
                good, text = ask(session, case) if owl or name == "genmove" else (None, "")
                mark = "-" if good is None else "ok" if good else "wrong"
                key = case_key(case)
                if good is None:
                    pass
                elif name == "genmove" and key in tofix["owl"]:
                    mark = "(%s)" % mark
                elif key in tofix[name]:
                    mark = "fixed" if good else "tofix"
                    listed[mark] += 1
                else:
                    totals[name][0 if good else 1] += 1
                marks.append(mark)
                if good is not None:
                    texts.append(text)
            if texts:
                print("%-5s %-5s %s  %s" % (marks[0], marks[1], case.where(), "; ".join(texts)))
    finally:
        session.close()
    if owl:
        print("owl: %d right, %d wrong, %d nodes; of tofix.txt %d still wrong, %d now right "
              "(take them off the list)" % (*totals["owl"], ask_owl.nodes, listed["tofix"],
                                            listed["fixed"]))
    else:
        print("owl: skipped: owl not available")
    print("genmove in the critical positions: %d right, %d wrong (those the owl answers "
          "wrong as it stands are not counted)" % tuple(totals["genmove"]))
    owl_faults = owl and totals["owl"][1]
    return 1 if owl_faults or totals["genmove"][1] or listed["fixed"] else 0


if __name__ == "__main__":
    sys.exit(main())
