#!/usr/bin/env python3
"""Authors the 9x9 opening book (patterns/fuseki9.pat) from 9x9 opening
knowledge, checked with the program's own tactical reading.

There are no professional 9x9 records here, so the candidates come from
the principles of the 9x9 opening, scored per point:
- the third, fourth and fifth lines (the centre line) are the opening
  lines; the second line is played only in contact; the first line never;
- contact answers: the hane at the head or at the side of a stone that
  touches an own stone, the block, the cut where two opponent stones meet
  only diagonally, the attachment on a lone stone;
- extensions: the one-space jump and the knight's move from an own stone
  that is not in contact, towards open space;
- area: how many points the move brings nearer to own stones than to the
  opponent's (the nearest-stone count), the main term on an open board;
- bad shape is marked down: the empty triangle, a move with two liberties
  or fewer, crawling next to an own stone with no opponent near.

The empty board keeps the book's six opening points and weights, and the
answer to a 3-3 stone at the 4-4 point diagonally inside (Fuseki16) keeps
its weight 1223.

Positions are taken in order of how likely the book reaches them (the
product of the weight shares along the way), at most 6 stones; each gets
its best-scored candidates, the likelier positions more of them.  The
first 1000 candidates are numbered.  Then every candidate is checked by
the program (the built quorvin over GTP, reading at its highest level):
the move must be legal, and after it no own string the opponent can
capture at once (the program's attack) unless it could be captured before
the move too.  The candidates the check rejects are left out of the book;
their numbers stay unused.

Usage: author_fuseki9.py QUORVIN > patterns/fuseki9.pat
"""

import heapq
import math
import subprocess
import sys

SIZE = 9
MID = 4
MAX_STONES = 6
CANDIDATES = 1000
POSITIONS = 479
MAX_ENTRIES = 13

EMPTY_BOARD = [((2, -2), 7002), ((0, 0), 4583), ((-1, -2), 4258),
               ((-1, 1), 1890), ((0, -1), 343), ((-2, 0), 166)]
THREE_THREE_ANSWER = (((-2, 2, 1),), (-1, 1), 1223)   # Fuseki16

TRANSFORMATIONS = [
    ((1, 0), (0, 1)), ((0, 1), (-1, 0)), ((-1, 0), (0, -1)), ((0, -1), (1, 0)),
    ((0, -1), (-1, 0)), ((-1, 0), (0, 1)), ((0, 1), (1, 0)), ((1, 0), (0, -1)),
]


def transform(x, y, ll):
    (a, b), (c, d) = TRANSFORMATIONS[ll]
    return a * x + b * y, c * x + d * y


def image(stones, ll):
    return tuple(sorted((*transform(x, y, ll), a) for x, y, a in stones))


def fold(stones):
    return min(image(stones, ll) for ll in range(8))


def fold_move(key, move):
    return min(transform(*move, ll) for ll in range(8) if image(key, ll) == key)


def on_board(x, y):
    return -MID <= x <= MID and -MID <= y <= MID


def nbrs(x, y):
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if on_board(x + dx, y + dy):
            yield (x + dx, y + dy)


def diags(x, y):
    for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        if on_board(x + dx, y + dy):
            yield (x + dx, y + dy)


def line(x, y):
    return MID + 1 - max(abs(x), abs(y))


def string_libs(board, pt):
    colour = board[pt]
    seen, todo, libs = {pt}, [pt], set()
    while todo:
        q = todo.pop()
        for nb in nbrs(*q):
            c = board.get(nb)
            if c is None:
                libs.add(nb)
            elif c == colour and nb not in seen:
                seen.add(nb)
                todo.append(nb)
    return seen, libs


def nearest_count(board, colour):
    """Points nearer (Manhattan) to a stone of colour than to any other."""
    own = [p for p, c in board.items() if c == colour]
    opp = [p for p, c in board.items() if c != colour]
    n = 0
    for x in range(-MID, MID + 1):
        for y in range(-MID, MID + 1):
            if (x, y) in board:
                continue
            do = min((abs(x - a) + abs(y - b) for a, b in own), default=99)
            dp = min((abs(x - a) + abs(y - b) for a, b in opp), default=99)
            if do < dp:
                n += 1
            elif dp < do:
                n -= 1
    return n


def score(board, pt):
    """The knowledge score of the colour to move (2) playing pt."""
    x, y = pt
    ln = line(x, y)
    if ln == 1:
        return None
    s = {2: -3.0, 3: 3.0, 4: 3.0, 5: 2.0}[ln]
    adj_opp = [q for q in nbrs(x, y) if board.get(q) == 1]
    adj_own = [q for q in nbrs(x, y) if board.get(q) == 2]
    diag_opp = [q for q in diags(x, y) if board.get(q) == 1]
    diag_own = [q for q in diags(x, y) if board.get(q) == 2]
    if ln == 2 and not adj_opp and not adj_own:
        return None
    after = dict(board)
    after[pt] = 2
    _, libs = string_libs(after, pt)
    if len(libs) <= 1:
        return None
    if len(libs) == 2:
        s -= 6
    # Contact.
    for q in adj_opp:
        group, qlibs = string_libs(after, q)
        if len(qlibs) <= 2:
            s += 2.5
        if len(group) == 1 and not any(after.get(r) == 2 for r in nbrs(*q) if r != pt):
            s += 1.5                                   # attachment on a lone stone
    for q in diag_opp:
        # Hane: diagonal to an opponent stone that touches an own stone
        # next to the move.
        if any(r in adj_own for r in nbrs(*q)):
            s += 4
    if adj_own and adj_opp:
        s += 2.5                                       # block or extend in contact
    opp_strings = {min(string_libs(after, q)[0]) for q in adj_opp}
    if len(opp_strings) >= 2:
        s += 4                                         # cut
    # Empty triangle.
    for q in adj_own:
        for r in adj_own:
            if q < r and q[0] != r[0] and q[1] != r[1]:
                corner = (q[0] + r[0] - x, q[1] + r[1] - y)
                if corner not in board:
                    s -= 4
    if adj_own and not adj_opp and not diag_opp:
        s -= 2.5                                       # crawling with no opponent near
    if not adj_own and not adj_opp and not diag_own:
        for q, c in board.items():
            if c == 2:
                d = (abs(q[0] - x), abs(q[1] - y))
                if d in ((0, 2), (2, 0), (1, 2), (2, 1)):
                    s += 1.5                           # jump or knight's move
                    break
    s += (nearest_count(after, 2) - nearest_count(board, 2)) / 3.0
    return s


def candidates(key):
    board = {(x, y): a for x, y, a in key}
    scored = {}
    for x in range(-MID, MID + 1):
        for y in range(-MID, MID + 1):
            if (x, y) in board:
                continue
            v = score(board, (x, y))
            if v is None:
                continue
            m = fold_move(key, (x, y))
            if m not in scored or scored[m] < v:
                scored[m] = v
    return sorted(scored.items(), key=lambda mv: (-mv[1], mv[0]))


def weight_of(best, v):
    return max(1, int(round(1000 * math.exp((v - best) / 2.0))))


def child_key(key, move):
    # The mover's stones become the opponent's for the next player.
    stones = [(x, y, 3 - a) for x, y, a in key] + [(move[0], move[1], 1)]
    return fold(stones)


# How many candidates a position gets grows with the chance that the book
# reaches it: SCALE sets the base, the answers to the first move get their
# own numbers (the centre's nine put the 3-3 answer at Fuseki16).
SCALE = 400
BASE = 2.2
FIRST_ANSWERS = {(0, 0): 9, (2, -2): 13}


def entries_for(prob):
    k = 1 + int(max(0.0, math.log(prob * SCALE, BASE)))
    return max(1, min(MAX_ENTRIES, k))


def draft():
    """The numbered candidates: positions in order of their chance, the
    answers to the first move in the order of the empty board's entries
    with the centre first."""
    book = []       # (key, [(move, weight)])
    seen = set()
    total0 = sum(w for _, w in EMPTY_BOARD)
    first = sorted(EMPTY_BOARD, key=lambda mw: mw[0] != (0, 0))
    heap = []
    order = 0
    for m, w in first:
        order += 1
        heap.append((-(10.0 - order), order, child_key((), m), m))
    heapq.heapify(heap)
    book.append(((), list(EMPTY_BOARD)))
    numbered = len(EMPTY_BOARD)
    while heap and numbered < CANDIDATES and len(book) < POSITIONS:
        negp, _, key, first_move = heapq.heappop(heap)
        if key in seen:
            continue
        seen.add(key)
        cands = candidates(key)
        if not cands:
            continue
        if first_move is not None:
            prob = dict(EMPTY_BOARD)[first_move] / total0
            k = FIRST_ANSWERS.get(first_move, entries_for(prob))
        else:
            prob = -negp
            k = entries_for(prob)
        best = cands[0][1]
        entries = [(m, weight_of(best, v)) for m, v in cands[:k]]
        if key == fold(THREE_THREE_ANSWER[0]):
            entries = fix_three_three(key, entries)[:k]
        entries = entries[:CANDIDATES - numbered]
        numbered += len(entries)
        book.append((key, entries))
        total = sum(w for _, w in entries)
        if len(key) < MAX_STONES:
            for m, w in entries:
                order += 1
                heapq.heappush(heap, (-prob * w / total, order, child_key(key, m), None))
    # The remaining candidates go to the positions already in the book, the
    # likeliest first, one more scored move each in turn.
    while numbered < CANDIDATES:
        grown = False
        for key, entries in book[1:]:
            if numbered >= CANDIDATES:
                break
            if len(entries) >= MAX_ENTRIES or key == fold(THREE_THREE_ANSWER[0]):
                continue
            listed = {m for m, _ in entries}
            cands = candidates(key)
            best = cands[0][1]
            extra = [(m, v) for m, v in cands if m not in listed]
            if extra:
                entries.append((extra[0][0], weight_of(best, extra[0][1])))
                numbered += 1
                grown = True
        if not grown:
            break
    return book


def fix_three_three(key, entries):
    """The 3-3 stone's first answer is the diagonal 4-4 point, weight 1223."""
    stones, move, weight = THREE_THREE_ANSWER
    ll = next(ll for ll in range(8) if image(stones, ll) == key)
    m = fold_move(key, transform(*move, ll))
    rest = [(mm, w) for mm, w in entries if mm != m]
    return [(m, weight)] + rest


class Engine:
    def __init__(self, path):
        self.p = subprocess.Popen([path, "--mode", "gtp", "--quiet", "--level", "10"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.ask("boardsize 9")

    def ask(self, cmd):
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()
        out = []
        while True:
            l = self.p.stdout.readline()
            if l == "\n":
                break
            out.append(l.strip())
        text = " ".join(out)
        return text[1:].strip() if text.startswith("=") else None

    @staticmethod
    def vertex(x, y):
        return "ABCDEFGHJ"[y + MID] + str(MID + 1 - x)

    def setup(self, key):
        self.ask("boardsize 9")
        for x, y, a in key:
            self.ask("%s %s" % ("black" if a == 2 else "white", self.vertex(x, y)))

    def capturable(self, key, colour_name):
        """Own strings (a=2, black here) the opponent can capture at once."""
        out = set()
        for x, y, a in key:
            if a == 2:
                r = self.ask("attack %s" % self.vertex(x, y))
                if r and not r.startswith("0"):
                    out.add((x, y))
        return out

    def accepts(self, key, move):
        self.setup(key)
        if self.ask("is_legal black %s" % self.vertex(*move)) != "1":
            return False
        before = self.capturable(key, "black")
        self.ask("black %s" % self.vertex(*move))
        after_key = tuple(key) + ((move[0], move[1], 2),)
        if not self.capturable(after_key, "black") <= before:
            return False
        # One move deeper: the program answers for the opponent; the
        # candidate fails when that answer captures an own stone, or
        # leaves one that can be attacked and not defended, which the
        # candidate's position did not already concede.
        reply = self.ask("genmove_white")
        if not reply or reply.upper() == "PASS":
            return True
        for x, y, a in after_key:
            if a != 2 or (x, y) in before:
                continue
            v = self.vertex(x, y)
            if self.ask("countlib %s" % v) in (None, "0"):
                return False
            attack = self.ask("attack %s" % v)
            if attack and not attack.startswith("0"):
                defend = self.ask("defend %s" % v)
                if not defend or defend.startswith("0"):
                    return False
        return True


def program_values(path, key):
    """The program's own values of every point for the colour to move
    (Black here), from the trace of one move generation."""
    cmds = ["boardsize 9"]
    for x, y, a in key:
        cmds.append("%s %s" % ("black" if a == 2 else "white", Engine.vertex(x, y)))
    cmds += ["genmove_black", "quit"]
    run = subprocess.run([path, "--mode", "gtp", "--quiet", "--level", "10", "-t"],
                         input="\n".join(cmds) + "\n", capture_output=True, text=True)
    values = {}
    for l in run.stderr.splitlines():
        if l.startswith("Move generation values "):
            w = l.split()
            v = w[3]
            values[(MID + 1 - int(v[1:]), "ABCDEFGHJ".index(v[0]) - MID)] = float(w[5])
    return values


def orient(key, moves):
    ll = min(range(8), key=lambda ll: image(key, ll))
    return ll


def write(book, rejected, out):
    out.write(HEADER)
    number = 0
    for index, (key, entries) in enumerate(book):
        if key == fold(THREE_THREE_ANSWER[0]):
            ll = next(ll for ll in range(8) if image(THREE_THREE_ANSWER[0], ll) == key)
            inv = [l2 for l2 in range(8) if image(key, l2) == THREE_THREE_ANSWER[0]][0]
        elif key == ():
            inv = 0
        else:
            # Every other position is written turned half round, so that
            # the book uses both sides of the board.
            inv = 2 if index % 2 else 0
        stones = image(key, inv)
        xs = [s for s in stones if s[2] == 1]
        os_ = [s for s in stones if s[2] == 2]
        text = " ".join("X(%d,%d)" % (x, y) for x, y, _ in xs)
        text += (" " if xs and os_ else "") + " ".join("O(%d,%d)" % (x, y) for x, y, _ in os_)
        out.write("\n# Position of %d stones.\n" % len(stones))
        for move, weight in entries:
            number += 1
            mx, my = (move if key == () else transform(*move, inv))
            if (key, move) in rejected:
                out.write("# Fuseki%d (%d,%d) left out: the reading check rejects it.\n"
                          % (number, mx, my))
                continue
            out.write("entry Fuseki%d\n" % number)
            out.write("stones %s\n" % text if text else "stones\n")
            out.write("move (%d,%d)\nweight %d\n" % (mx, my, weight))


HEADER = """\
# The 9x9 opening book: whole-board positions of the first seven moves,
# each with a recommended move and its weight.
#
# Generated by tools/mining/author_fuseki9.py from 9x9 opening principles
# and checked with the program's own reading (see that script); edit the
# script, not this file.
#
# X is a stone of the opponent of the colour to move, O one of the colour
# to move; (row, column) offsets from the centre point, rows down and
# columns right.  The whole-board matcher tries all eight symmetries.

book fuseki9
size 9
"""


# The curation leaves out the candidates the program values least.
REJECTED = 36


def curate(book, engine_path, engine, cache):
    """The rejected (position, move) pairs: those the reading check
    refuses, then the lowest by the program's value share (the knowledge
    score breaks ties) up to REJECTED in all."""
    rejected = set()
    ranked = []
    for key, entries in book:
        if key == ():
            continue
        if key not in cache:
            cache[key] = program_values(engine_path, key)
        values = cache[key]
        best = max(values.values(), default=0.0)
        scores = dict(candidates(key))
        for n, (move, _) in enumerate(entries):
            if ("ok", key, move) not in cache:
                cache[("ok", key, move)] = engine.accepts(key, move)
            if not cache[("ok", key, move)]:
                rejected.add((key, move))
                continue
            if key == fold(THREE_THREE_ANSWER[0]) and n == 0:
                continue
            share = values.get(move, 0.0) / best if best > 0 else 1.0
            ranked.append((share, scores.get(move, 0.0), key, move))
    ranked.sort(key=lambda r: (r[0], r[1]))
    left = {key: len(entries) for key, entries in book}
    for key, entries in book:
        left[key] -= sum(1 for m, _ in entries if (key, m) in rejected)
    for share, _, key, move in ranked:
        if len(rejected) >= REJECTED:
            break
        if left[key] <= 1:
            continue                    # every position keeps an entry
        rejected.add((key, move))
        left[key] -= 1
    return rejected


def statistics(book, rejected):
    kept = [(key, [m for m, _ in e if (key, m) not in rejected]) for key, e in book]
    positions = sum(1 for _, ms in kept if ms)
    most = max(len(ms) for _, ms in kept)
    return positions, most, sum(len(ms) for _, ms in kept)


def main():
    engine = Engine(sys.argv[1])
    book = draft()
    rejected = curate(book, sys.argv[1], engine, {})
    positions, most, entries = statistics(book, rejected)
    sys.stderr.write("candidates %d, positions %d, most %d, entries %d\n"
                     % (sum(len(e) for _, e in book), positions, most, entries))
    if (positions, most, entries) != (POSITIONS, MAX_ENTRIES, CANDIDATES - REJECTED):
        sys.exit("the draft misses the book's figures")
    write(book, rejected, sys.stdout)


if __name__ == "__main__":
    main()
