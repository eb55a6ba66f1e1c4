#!/usr/bin/env python3
"""Mines the joseki database (patterns/joseki.pat) from the corner
sequences of the professional records (joseki_corners.py).

A record is a corner position, as the professionals had it on the board,
with the move played there.  Its pattern is the box from the corner that
holds the stones of the corner window and the move, widened by two lines
towards the centre (less where it would pass 130 points), every point of
it given: empty, own stone (O, the colour that played the move) or
opponent stone (X).  Both orientations of a corner (the reflection in the
corner's diagonal) fold onto one record.  A short list of moves no strong
player plays in the box's shape alone (the professionals played them for
stones beyond the box) is left out.

The class says how the professionals treated the move:
- urgent: a contact answer (next to or diagonal to an opponent stone)
  played at once, at least twice and never later, and the answer the
  professionals chose at least three times in four when the opponent's
  move inside the pattern had just made its position (a move that is one
  choice among several there, like the 3-3 invasion beside a pincered
  approach, is standard, not urgent);
- less urgent: played only after a move elsewhere;
- minor: played only after a move elsewhere, on the first or second line;
- standard: every other move answered at once at least once that is the
  professionals' main answer in its position (chosen in at least half of
  the positions the opponent's move inside the pattern had just made), the
  most often played first (a move played only after a move elsewhere that
  the less urgent and minor classes have no room for, and a move that is
  one choice among several, mostly beside a move elsewhere, are left
  out).
A few standard moves carry a shape value (the contact replies played most
often, 3 plus their count, at most 10) or a minimum value of 28 (the two
most played standard komoku replies); three records carry a constraint:
the minor JH104 (the group three lines below the move is settled), JT64
(the string at (5,7) from the move cannot be saved) and JT66 (the move is
safe).  The anchor is an own stone in the 356 records whose own stones lie
nearest the move compared with the opponent's, an opponent stone in the
others.

The records without a joseki class are antisuji marks authored from Go
knowledge in the hoshi and komoku positions mined here (see
antisuji_moves): in a corner whose 3x3 box from the corner is empty below
a lone 4-4 or 3-4 stone, the 1-1 point, the 2-1 and 1-2 points and the
2-2 point are mistakes for either colour: inside the 4-4 stone's corner
they are too small or die (the 2-2 invasion of a 4-4 stone is killed by
the block at the 3-3 point), under one's own stone they are slow gote.

Sections, in table order: JH (hoshi), JK (komoku), JS (san-san), JM
(mokuhazushi), JT (takamoku), with the record counts and class mix of the
table below.

Usage: mine_joseki.py tests/positions/joseki_records.txt > patterns/joseki.pat
(the argument receives the positions the records were mined from, which
the unit tests match the table on).
"""

import collections
import os
import sys

import goban_games as g
import joseki_corners as jc

LAST = jc.LAST
MAX_ELEMENTS = 130
MIN_ELEMENTS = 18
MARGIN = 2

STANDARD, SHAPE, VALUE, URGENT, LESS, MINOR, ANTISUJI = range(7)
CLASS_NAMES = {
    STANDARD: "JOSEKI_STANDARD", SHAPE: "JOSEKI_STANDARD SHAPE", VALUE: "JOSEKI_STANDARD VALUE",
    URGENT: "JOSEKI_URGENT", LESS: "JOSEKI_LESS_URGENT", MINOR: "JOSEKI_MINOR", ANTISUJI: "",
}
# Records of each class per section.
QUOTAS = {
    "H": {STANDARD: 308, SHAPE: 0, VALUE: 0, URGENT: 145, LESS: 8, MINOR: 7, ANTISUJI: 157},
    "K": {STANDARD: 36, SHAPE: 15, VALUE: 2, URGENT: 30, LESS: 1, MINOR: 0, ANTISUJI: 3},
    "S": {STANDARD: 5, SHAPE: 1, VALUE: 0, URGENT: 4, LESS: 1, MINOR: 0, ANTISUJI: 0},
    "M": {STANDARD: 10, SHAPE: 0, VALUE: 0, URGENT: 1, LESS: 2, MINOR: 0, ANTISUJI: 0},
    "T": {STANDARD: 35, SHAPE: 1, VALUE: 0, URGENT: 27, LESS: 3, MINOR: 1, ANTISUJI: 0},
}
SECTIONS = "HKSMT"
NAMES = {"H": "hoshi (4-4)", "K": "komoku (3-4)", "S": "san-san (3-3)",
         "M": "mokuhazushi (3-5)", "T": "takamoku (4-5)"}


def extent(stones, move, margin):
    rows = [r for r, _ in stones] + [move[0]]
    cols = [c for _, c in stones] + [move[1]]
    r1 = min(LAST, max(rows) + margin)
    c0 = max(0, min(cols) - margin)
    while (r1 + 1) * (LAST - c0 + 1) < MIN_ELEMENTS:
        r1 += 1
    return r1, c0


def make_shape(board, window_stones, move):
    """The pattern's points {(r, c): 'X' | 'O' | '.'} and the move, or
    None when no box of at most 130 points holds the corner."""
    for margin in (MARGIN, 1, 0):
        r1, c0 = extent(window_stones, move, margin)
        if (r1 + 1) * (LAST - c0 + 1) <= MAX_ELEMENTS:
            break
    else:
        return None
    pts = {}
    for r in range(r1 + 1):
        for c in range(c0, LAST + 1):
            pts[(r, c)] = board.get((r, c), ".")
    return pts


# Moves the professionals played in a corner position only because of
# stones beyond the pattern: no strong player plays them in the pattern's
# shape alone.  Each is (stones, move) in the upper right orientation.
NOT_JOSEKI = [
    # The attachment at the 5-2 point under the knight's approach to a 4-4
    # stone: the professionals played it with an own extension on the far
    # side, to keep the corner closed; played bare it is a small gote move
    # that lets the approaching stone settle with the hane on top, where
    # the pincers and the jumps are the answers.
    ({(2, 13): "X", (3, 15): "O"}, (1, 14)),
]


def not_joseki(pts, move):
    stones = {q: v for q, v in pts.items() if v != "."}
    for known, point in NOT_JOSEKI:
        mirrored = {jc.reflect(q): v for q, v in known.items()}
        if (stones, move) in ((known, point), (mirrored, jc.reflect(point))):
            return True
    return False


def reflect_shape(pts, move):
    return {jc.reflect(p): v for p, v in pts.items()}, jc.reflect(move)


def shape_key(pts, move):
    return (tuple(sorted(pts.items())), move)


def stones_key(pts, move):
    return (tuple(sorted((q, v) for q, v in pts.items() if v != ".")), move)


def mine(games):
    """{section: {key: counts}} with counts [games, at once, first
    occurrence]; the occurrence is (record file, moves before, colour,
    corner, whether the key is the reflection of the corner)."""
    found = {s: collections.defaultdict(lambda: [0, 0, None]) for s in SECTIONS}
    for path, moves in games:
        for corner, stones, colour, move, ctype, at_once, _n, number in jc.corner_events(moves):
            board = {}
            window = []
            for s, c in stones.items():
                q = jc.to_upper_right(corner, s)
                board[q] = "O" if c == colour else "X"
                if jc.in_window(q):
                    window.append(q)
            pts = make_shape(board, window, move)
            if pts is None or pts[move] != ".":
                continue
            if not any(v != "." for v in pts.values()) or not_joseki(pts, move):
                continue
            k1 = shape_key(pts, move)
            k2 = shape_key(*reflect_shape(pts, move))
            key = min(k1, k2)
            if found[ctype][key][2] is None:
                found[ctype][key][2] = (os.path.basename(path), number, colour, corner,
                                        key != k1)
            found[ctype][key][0] += 1
            found[ctype][key][1] += 1 if at_once else 0
    return found


def answers(games):
    """{section: {point: [(stones, reply)]}}: the positions right after a
    move in a corner, filed under that move's point, with the stones as
    own (O, the colour to move) and opponent (X) stones and the reply
    played next (None when it was not in the corner window), all in the
    upper right orientation."""
    found = {s: collections.defaultdict(list) for s in SECTIONS}
    for _path, moves in games:
        for corner, ctype, board, colour, last, reply in jc.answer_positions(moves):
            stones = {jc.to_upper_right(corner, q): "O" if c == colour else "X"
                      for q, c in board.items()}
            if reply is not None and not jc.in_window(reply):
                reply = None
            found[ctype][last].append((stones, reply))
    return found


def answered_share(key, positions):
    """The share of the positions where the opponent's move inside the
    pattern had just made the pattern's position, in either orientation,
    that the professionals answered with the pattern's move."""
    reached = answered = 0
    for pts, move in {shape_key(*o): o for o in ((dict(key[0]), key[1]),
                                                  reflect_shape(dict(key[0]), key[1]))}.values():
        for last in [q for q, v in pts.items() if v == "X"]:
            for stones, reply in positions.get(last, ()):
                if all(stones.get(q, ".") == v for q, v in pts.items()):
                    reached += 1
                    answered += reply == move
    return answered / reached if reached else 0.0


URGENT_SHARE = 0.75
MAIN_SHARE = 0.5


def neighbours8(p):
    r, c = p
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            if dr or dc:
                yield (r + dr, c + dc)


def is_contact(key):
    pts, move = dict(key[0]), key[1]
    return any(pts.get(q) == "X" for q in neighbours8(move))


def low_line(move):
    r, c = move
    return min(r, LAST - c) <= 1


def classify(section, found, positions):
    """[(key, class)] for the joseki records of a section, by quota;
    positions are the section's answer positions (see answers)."""
    quota = QUOTAS[section]
    cands = sorted(found.items(), key=lambda kv: (-kv[1][0], kv[0]))
    taken = {}

    def take(cls, pool, n):
        for key, _ in pool:
            if n == 0:
                break
            if key not in taken:
                taken[key] = cls
                n -= 1

    after_only = [kv for kv in cands if kv[1][1] == 0]
    take(MINOR, [kv for kv in after_only if low_line(kv[0][1])], quota[MINOR])
    take(LESS, after_only, quota[LESS])
    # The share is worked out only for the candidates the quotas reach,
    # once each.
    shares = {}

    def share(key):
        if key not in shares:
            shares[key] = answered_share(key, positions)
        return shares[key]

    def urgent(kv):
        return kv[1][1] == kv[1][0] and is_contact(kv[0]) and share(kv[0]) >= URGENT_SHARE

    urgent_pool = [kv for kv in cands if kv[1][0] >= 2 and urgent(kv)]
    if len(urgent_pool) < quota[URGENT]:
        urgent_pool += [kv for kv in cands if kv[1][0] == 1 and urgent(kv)]
    take(URGENT, urgent_pool, quota[URGENT])
    # A standard move is a continuation: one the professionals played at
    # least once as the answer to the opponent's move.  A move they only
    # ever played after a move elsewhere is less urgent or minor, or, with
    # those classes full, no record: the standard minimum value would make
    # it as big as the opening's big points whenever its corner stands.
    # For the same reason it is their main answer in its position: a move
    # they chose there less than half of the time, mostly playing a big
    # point elsewhere instead, is one choice among several, not the move
    # to play now.
    def main_answer(kv):
        return share(kv[0]) >= MAIN_SHARE

    def continuations():
        return (kv for kv in cands if kv[1][1] > 0 and kv[0] not in taken and main_answer(kv))

    take(SHAPE, (kv for kv in continuations() if is_contact(kv[0])), quota[SHAPE])
    take(VALUE, continuations(), quota[VALUE])
    take(STANDARD, continuations(), quota[STANDARD])
    for cls in (STANDARD, SHAPE, VALUE, URGENT, LESS, MINOR):
        got = sum(1 for v in taken.values() if v == cls)
        if got != quota[cls]:
            sys.exit("section %s: %d records of class %d, %d wanted" % (section, got, cls, quota[cls]))
    return [(key, cls, found[key]) for key, cls in taken.items()]


def antisuji_moves(section, found, joseki_keys, n):
    """The authored mistakes: (key, move) for n positions of the section."""
    stone = {"H": (3, LAST - 3), "K": (2, LAST - 3)}[section]
    box = [(r, c) for r in range(3) for c in range(LAST - 2, LAST + 1)]
    moves = [(0, LAST), (1, LAST), (0, LAST - 1), (1, LAST - 1)]   # 1-1, 2-1, 1-2, 2-2
    played = {(k[0], k[1]) for k in joseki_keys}
    out = []
    seen = set()
    for key, _counts in sorted(found.items(), key=lambda kv: (-kv[1][0], kv[0])):
        pts = dict(key[0])
        for orient in (0, 1):
            p = pts if orient == 0 else {jc.reflect(q): v for q, v in pts.items()}
            if p.get(stone) not in ("X", "O") or any(p.get(q, "?") != "." for q in box):
                continue
            # The stone is alone within two lines of it.
            near = [q for q in p if p[q] != "." and q != stone
                    and abs(q[0] - stone[0]) <= 2 and abs(q[1] - stone[1]) <= 2]
            if near:
                continue
            for m in moves:
                k = min(shape_key(p, m), shape_key(*reflect_shape(p, m)))
                # One mark for the same stones and move: a wider box of the
                # same stones matches nowhere the narrower one does not.
                stones_and_move = min(stones_key(p, m), stones_key(*reflect_shape(p, m)))
                if stones_and_move in seen or k in played:
                    continue
                seen.add(stones_and_move)
                file, number, colour, corner, refl = _counts[2]
                flips = (orient == 1) != refl
                game_move = jc.from_upper_right(corner, jc.reflect(m) if flips else m)
                out.append((k, (file, number, colour, game_move)))
                break
            break
        if len(out) >= n:
            break
    if len(out) < n:
        sys.exit("section %s: %d antisuji positions, %d wanted" % (section, len(out), n))
    return out


def order_section(section, records):
    """The table order: fewer stones first, then the most played; the
    constrained records at their numbers."""
    def stones(rec):
        return sum(1 for _, v in rec[0][0] if v != ".")
    records.sort(key=lambda rec: (stones(rec), -rec[2][0], rec[0]))
    return records


def element_at(key, dr, dc):
    pts, move = dict(key[0]), key[1]
    return pts.get((move[0] + dr, move[1] + dc), "?")


def place(records, index, predicate, what):
    """Moves the first record that satisfies predicate to the 1-based
    number index."""
    for k, rec in enumerate(records):
        if predicate(rec):
            records.insert(index - 1, records.pop(k))
            return
    sys.exit("no record for " + what)


def diagram(key, labels):
    pts, move = dict(key[0]), key[1]
    rows = sorted({r for r, _ in pts})
    cols = sorted({c for _, c in pts})
    out = []
    lab = []
    out.append("-" * len(cols) + "+")
    lab.append("-" * len(cols) + "+")
    for r in rows:
        line = ""
        lline = ""
        for c in cols:
            ch = "*" if (r, c) == move else pts[(r, c)]
            line += ch
            lline += labels.get((r, c), ch)
        out.append(line + "|")
        lab.append(lline + "|")
    return out, lab


OWN_ANCHORS = 356


def distance_to(key, kind):
    pts, move = dict(key[0]), key[1]
    return min((max(abs(r - move[0]), abs(c - move[1])) for (r, c), v in pts.items() if v == kind),
               default=None)


def choose_anchors(sections):
    """Anchors at an own stone for the 356 records whose own stones lie
    nearest the move compared with the opponent's, at an opponent stone
    for the others (a record with stones of one colour only anchors
    there)."""
    records = [rec for sec in SECTIONS for rec in sections[sec]]
    both = []
    for rec in records:
        d_own, d_opp = distance_to(rec[0], "O"), distance_to(rec[0], "X")
        if d_opp is None:
            rec[3]["anchor"] = "O"
        elif d_own is None:
            rec[3]["anchor"] = "X"
        else:
            both.append((d_own - d_opp, rec[0], rec))
    own = sum(1 for rec in records if rec[3].get("anchor") == "O")
    both.sort(key=lambda b: (b[0], b[1]))
    for k, (_, _, rec) in enumerate(both):
        rec[3]["anchor"] = "O" if k < OWN_ANCHORS - own else "X"


def write(sections, out):
    out.write(HEADER)
    for section in SECTIONS:
        out.write("\n# %s\n" % ("-" * 70))
        out.write("# J%s: %s corners\n" % (section, NAMES[section]))
        out.write("# %s\n" % ("-" * 70))
        for number, (key, cls, counts, extra) in enumerate(sections[section], 1):
            name = "J%s%d" % (section, number)
            pts = dict(key[0])
            anchor = extra["anchor"]
            labels = extra.get("labels", {})
            d, l = diagram(key, labels)
            out.write("\npattern %s\n" % name)
            out.write("# %s\n" % extra["comment"])
            out.write("diagram\n")
            for row in d:
                out.write("    %s\n" % row)
            if labels:
                out.write("labels\n")
                for row in l:
                    out.write("    %s\n" % row)
            out.write("anchor %s\ntrfno 8\n" % anchor)
            out.write("class NO_SAFETY_CHECK %s\n" % CLASS_NAMES[cls] if CLASS_NAMES[cls]
                      else "class NO_SAFETY_CHECK\n")
            if cls == SHAPE:
                out.write("shape %d\n" % min(10, 3 + counts[0]))
            if cls == VALUE:
                out.write("value 28\n")
            if "constraint" in extra:
                out.write("constraint %s\n" % extra["constraint"])
            if cls == ANTISUJI:
                out.write("action add_antisuji_move(*)\n")


HEADER = """\
# The joseki database: corner positions from professional games with the
# move played there and how urgently it was played, and corner moves that
# are known mistakes (antisuji).
#
# Generated by tools/mining/mine_joseki.py from the professional game
# records of goban-original-games (see that script for the rules); edit
# the script, not this file.
#
# Every pattern is drawn in the upper right corner: its top row on the top
# edge, its last column on the right edge.  O is a stone of the colour to
# move, X one of the opponent, . an empty point, * the move.  All eight
# orientations are tried.  The move need not be tactically safe
# (NO_SAFETY_CHECK): the professionals played it there.

database joseki
"""


def comment(cls, counts):
    n, at_once = counts[0], counts[1]
    if cls == ANTISUJI:
        return "A mistake in this corner: the move is too small here or dies."
    games = "%d game%s" % (n, "" if n == 1 else "s")
    if at_once == n:
        how = "answered at once"
    elif at_once == 0:
        how = "played after a move elsewhere"
    else:
        how = "answered at once in %d" % at_once
    return "Played in %s, %s." % (games, how)


def main():
    games = g.mining_games()
    found = mine(games)
    positions = answers(games)
    sections = {}
    for section in SECTIONS:
        records = []
        for k, c, n in classify(section, found[section], positions[section]):
            file, number, colour, corner, refl = n[2]
            game_move = jc.from_upper_right(corner, jc.reflect(k[1]) if refl else k[1])
            records.append((k, c, n, {"fixture": (file, number, colour, game_move)}))
        if QUOTAS[section][ANTISUJI]:
            keys = [r[0] for r in records]
            for k, occ in antisuji_moves(section, found[section], keys, QUOTAS[section][ANTISUJI]):
                records.append((k, ANTISUJI, [0, 0, None], {"fixture": occ}))
        records = order_section(section, records)
        for rec in records:
            rec[3]["comment"] = comment(rec[1], rec[2])
        sections[section] = records

    # The constrained and valued records at their numbers.
    h = sections["H"]
    place(h, 104, lambda r: r[1] == MINOR and element_at(r[0], 3, 0) in "XO", "JH104")
    rec = h[103]
    rec[3]["labels"] = {(rec[0][1][0] + 3, rec[0][1][1]): "a"}
    rec[3]["constraint"] = "lives(a) || matcher_status(a) == DEAD"
    k = sections["K"]
    values = [r for r in k if r[1] == VALUE]
    for r in values:
        k.remove(r)
    k.insert(52, values[0])
    k.insert(55, values[1])
    t = sections["T"]
    jt64 = next(r for r in t if r[1] == STANDARD and element_at(r[0], 5, 7) in "XO")
    jt66 = next(r for r in t if r[1] == STANDARD and r is not jt64)
    t.remove(jt64)
    t.remove(jt66)
    t.insert(63, jt64)
    t.insert(65, jt66)
    jt64[3]["labels"] = {(jt64[0][1][0] + 5, jt64[0][1][1] + 7): "a"}
    jt64[3]["constraint"] = "!defend_code(a)"
    jt66[3]["constraint"] = "safe_move(*, color)"
    choose_anchors(sections)
    write(sections, sys.stdout)
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w") as out:
            write_fixtures(sections, out)


def write_fixtures(sections, out):
    out.write(FIXTURE_HEADER)
    for section in SECTIONS:
        for number, (key, cls, counts, extra) in enumerate(sections[section], 1):
            file, moves_before, colour, move = extra["fixture"]
            out.write("J%s%d %s %d %s %s\n" % (section, number, file, moves_before,
                                               "black" if colour == "B" else "white",
                                               g.vertex(move)))


FIXTURE_HEADER = """\
# One position per joseki record: the record's name, the professional
# record (goban-original-games) and the number of its moves played before
# the position, the colour to move, and the move the record names there.
# Generated with patterns/joseki.pat by tools/mining/mine_joseki.py.
"""


if __name__ == "__main__":
    main()
