#!/usr/bin/env python3
"""The hand-scored set (tests/scoring/*.t, the grammar at the top of each
file) through GTP: for each finished position, under territory rules and
then under area rules (--chinese-rules), final_score and the lists of dead
and seki stones that final_status_list gives; then the score that
--score aftermath gives for the position written as a game record.

Before that the files are checked against themselves: each declared score
is counted again from the position, the captures and the declared dead and
seki stones, under both rule sets.  While the program has no final_score
the positions are only set up (the board and the captures checked) and
the rest is reported as "skipped: final_score not available".

Usage: test_scoring_set.py PROGRAM [FILE...]"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from case_files import point, read_suite, vertex  # noqa: E402
from gtp_session import GtpSession  # noqa: E402

SCORING = os.path.join(HERE, "..", "scoring")
RULES = {"japanese": [], "chinese": ["--chinese-rules"]}

# Positions the program scores wrong only because of a stand-in (see
# tests/STAND_INS.md), by title; none at present.  Their answers are shown
# but do not fail the run; one that comes out right says so, to be taken
# off here.
PINNED_BY_STAND_INS = set()


def neighbours(n, i, j):
    return [(a, b) for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1))
            if 0 <= a < n and 0 <= b < n]


def strings_of(answer):
    """A status list as the file writes it ("A1 A2; C3", strings split by
    ";") or as GTP answers it (one string a line): a set of strings."""
    parts = answer.replace("\n", ";").split(";")
    return {frozenset(p.split()) for p in parts if p.split()}


def expected(case, routine, arg):
    for _, r, args, answers in case.queries:
        if r == routine and args == [arg]:
            return answers[0]
    return None


def result_text(score):
    """A score (white minus black) as final_score writes it."""
    if score > 0:
        return "W+%.1f" % score
    if score < 0:
        return "B+%.1f" % -score
    return "0"


def count(case):
    """{rules: the score} counted from the declared dead and seki stones:
    territory rules count the empty points and dead stones a colour's
    living stones enclose, plus prisoners (stones captured before and dead
    stones); area rules count the enclosed points and the living and seki
    stones.  Points next to both colours, or to seki stones, count for
    nobody."""
    n, rows = case.size, case.rows
    dead = {point(n, v) for s in strings_of(expected(case, "final_status_list", "dead") or "")
            for v in s}
    seki = {point(n, v) for s in strings_of(expected(case, "final_status_list", "seki") or "")
            for v in s}
    captured = {"X": 0, "O": 0}
    for _, keyword, words in case.directives:
        if keyword == "captured":
            captured["X" if words[0] == "black" else "O"] += len(words) - 1
    komi = float(case.directive("komi")[0])
    territory = {"X": 0, "O": 0}
    area = {"X": 0, "O": 0}
    seen = set()
    for i in range(n):
        for j in range(n):
            c = rows[i][j]
            if c != "." and (i, j) not in dead:
                area[c] += 1
                continue
            if (i, j) in seen:
                continue
            # An empty region, dead stones included, and who borders it.
            region, todo, borders = {(i, j)}, [(i, j)], set()
            while todo:
                for q in neighbours(n, *todo.pop()):
                    if rows[q[0]][q[1]] == "." or q in dead:
                        if q not in region:
                            region.add(q)
                            todo.append(q)
                    else:
                        borders.add("seki" if q in seki else rows[q[0]][q[1]])
            seen |= region
            if len(borders) == 1 and borders <= {"X", "O"}:
                owner = borders.pop()
                territory[owner] += len(region)
                area[owner] += len(region)
    prisoners = {c: captured[c] + sum(1 for p in dead if rows[p[0]][p[1]] == c) for c in "XO"}
    white = territory["O"] + prisoners["X"]
    black = territory["X"] + prisoners["O"]
    return {"japanese": white - black + komi, "chinese": area["O"] - area["X"] + komi}


def case_problems(case):
    problems = []
    if not case.directive("komi"):
        problems.append("komi K expected")
    for line, keyword, words in case.directives:
        if keyword == "captured":
            if not words or words[0] not in ("black", "white"):
                problems.append("line %d: captured black|white V... expected" % line)
            for v in words[1:]:
                at = point(case.size, v)
                if at is None or case.rows[at[0]][at[1]] != ".":
                    problems.append("line %d: a captured stone must stand on an empty point"
                                    % line)
        elif keyword != "komi":
            problems.append("line %d: unknown line '%s'" % (line, keyword))
    wanted = {("final_score", "japanese"), ("final_score", "chinese"),
              ("final_status_list", "dead"), ("final_status_list", "seki")}
    found = {(r, args[0]) for _, r, args, _ in case.queries if len(args) == 1}
    if found != wanted:
        problems.append("the queries final_score japanese|chinese and final_status_list "
                        "dead|seki are expected, once each")
        return problems
    for routine in ("dead", "seki"):
        for s in strings_of(expected(case, "final_status_list", routine)):
            for v in s:
                at = point(case.size, v)
                if at is None or case.rows[at[0]][at[1]] == ".":
                    problems.append("%s list: %s is not a stone" % (routine, v))
    if not problems:
        for rules, score in count(case).items():
            declared = expected(case, "final_score", rules)
            if declared != result_text(score):
                problems.append("final_score %s is %s by the count, not %s"
                                % (rules, result_text(score), declared))
    return problems


def set_up(session, case):
    """The captured stones first, then the rows' stones (which capture
    them); the board and the captures are checked."""
    session.send("boardsize %d" % case.size)
    session.send("komi %s" % case.directive("komi")[0])
    captured = {"black": 0, "white": 0}
    for _, keyword, words in case.directives:
        if keyword == "captured":
            for v in words[1:]:
                session.send("%s %s" % (words[0], v))
            captured[words[0]] += len(words) - 1
    for colour in ("black", "white"):
        for c, v in case.stones():
            if c == colour:
                session.send("%s %s" % (colour, v))
    for i, row in enumerate(case.rows):
        for j, p in enumerate(row):
            want = {"X": "black", "O": "white", ".": "empty"}[p]
            got = session.send("color %s" % vertex(case.size, i, j))
            if got != want:
                raise RuntimeError("%s: %s is %s after the set-up"
                                   % (case.where(), vertex(case.size, i, j), got))
    if (int(session.send("captures black")) != captured["white"]
            or int(session.send("captures white")) != captured["black"]):
        raise RuntimeError("%s: the captures differ after the set-up" % case.where())


def ask(session, case, rules):
    """(right, text) of one case under one rule set."""
    set_up(session, case)
    score = session.send("final_score")
    dead = session.send("final_status_list dead")
    seki = session.send("final_status_list seki")
    faults = []
    if score != expected(case, "final_score", rules):
        faults.append("score %s expected %s" % (score, expected(case, "final_score", rules)))
    for name, got in (("dead", dead), ("seki", seki)):
        want = expected(case, "final_status_list", name)
        if strings_of(got) != strings_of(want):
            faults.append("%s '%s' expected '%s'" % (name, got.replace("\n", "; "), want))
    return not faults, "%s %s%s" % (rules, score, (": " + ", ".join(faults)) if faults else "")


def game_record(case):
    """The position as an SGF game: the set-up of set_up played as moves
    (consecutive moves of one colour are allowed), so that the captured
    stones are taken off and counted."""
    def sgf_point(v):
        i, j = point(case.size, v)
        return "abcdefghijklmnopqrs"[j] + "abcdefghijklmnopqrs"[i]
    moves = []
    for _, keyword, words in case.directives:
        if keyword == "captured":
            moves += [(words[0], v) for v in words[1:]]
    for colour in ("black", "white"):
        moves += [(c, v) for c, v in case.stones() if c == colour]
    nodes = "".join(";%s[%s]" % ("B" if c == "black" else "W", sgf_point(v)) for c, v in moves)
    return "(;GM[1]FF[4]SZ[%d]KM[%s]%s)" % (case.size, case.directive("komi")[0], nodes)


def aftermath_text(score_text):
    """The winner line of --score aftermath for a final_score text."""
    if score_text == "0":
        return "Jigo"
    return "%s wins by %s points" % ("White" if score_text[0] == "W" else "Black", score_text[2:])


def ask_aftermath(program, case, rules, work):
    """(right, text) of --score aftermath on one case under one rule set."""
    path = os.path.join(work, "case.sgf")
    with open(path, "w") as f:
        f.write(game_record(case))
    r = subprocess.run([program, "--quiet", "--seed", "1", "-l", path, "--score", "aftermath"]
                       + RULES[rules], capture_output=True, text=True, timeout=300)
    got = r.stdout.split("\n")[0]
    want = aftermath_text(expected(case, "final_score", rules))
    return got == want and r.returncode == 0, "%s --score aftermath: %s%s" % (
        rules, got, "" if got == want else " expected " + want)


def main():
    program = sys.argv[1]
    files, cases, faults = read_suite(sys.argv[2:], SCORING, case_problems)
    if faults:
        print("\n".join(faults))
        return 1
    print("%d positions in %d files; every declared score agrees with the count"
          % (len(cases), len(files)))
    counts = {"right": 0, "wrong": 0, "pinned": 0}

    def tally(case, good, text):
        if case.title in PINNED_BY_STAND_INS:
            counts["pinned"] += 1
            label = "right now, take it off the stand-in list" if good else "stand-in"
            print("%s %s  %s" % (label, case.where(), text))
            return
        counts["right" if good else "wrong"] += 1
        print("%-5s %s  %s" % ("ok" if good else "wrong", case.where(), text))

    for rules, options in RULES.items():
        session = GtpSession(program, options)
        try:
            if not session.knows("final_score"):
                for case in cases:
                    set_up(session, case)
                print("every position sets up with its captures")
                print("skipped: final_score not available")
                return 0
            for case in cases:
                tally(case, *ask(session, case, rules))
        finally:
            session.close()
    with tempfile.TemporaryDirectory() as work:
        for rules in RULES:
            for case in cases:
                tally(case, *ask_aftermath(program, case, rules, work))
    print("%d right, %d wrong, %d pinned by stand-ins (both rule sets, final_score and "
          "--score aftermath)" % (counts["right"], counts["wrong"], counts["pinned"]))
    return 1 if counts["wrong"] else 0


if __name__ == "__main__":
    sys.exit(main())
