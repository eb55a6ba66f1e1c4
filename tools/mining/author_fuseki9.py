#!/usr/bin/env python3
"""Authors the 9x9 opening book (patterns/fuseki9.pat) from 9x9 opening
knowledge, judged by Monte-Carlo search and checked with the program's own
tactical reading.

There are no professional 9x9 records here, so the book is built from
three sources, each with its own say:
- Knowledge proposes and ranks.  Every point of a position is a candidate;
  the knowledge score ranks them by the principles of the 9x9 opening (the
  third and fourth lines and the centre line are the opening lines; the
  contact answers: the hane, the block, the cut, the extension of a string
  short of liberties, the atari; the approach and the extension at two or
  three points; the area a move brings nearer to own stones than to the
  opponent's) and rules out what a strong player would not consider: the
  first line, the second line unless it blocks or hanes next to an own
  stone in contact with the opponent, self-atari, the empty
  triangle and the dumpling away from the opponent, and the solid
  extension with no opponent stone near.
- The judge weighs.  mc9 (tools/mining/mc9.cpp) searches the position after
  each candidate that knowledge lets through and gives its winning rate
  (area scoring, komi 7); a candidate more than MARGIN below the best is
  refused, and an entry's weight falls with its distance from the best
  (1000 at the best, a factor e for every TAU).
- The program checks.  The built quorvin reads every entry: the move must
  be legal, leave no own string capturable that was not so before, and
  after the program's own answer for the opponent (genmove at level 10)
  no own string may be lost or left to be captured without a defence.

The empty board has the book's six opening points and weights; the answer
to a 3-3 stone at the 4-4 point diagonally inside (Fuseki16) is the first
entry of its position, with weight 1223, the judge weighing the others on
that scale.

The positions are the likeliest ones a game that follows the book reaches
(the chance of the very board, one orientation: the chances of its
symmetric images shared out), at most six stones, likeliest first within
each stone count.  A position numbers up to QUOTA(chance) candidates in the
order of the knowledge score, at most 13; the refused candidates among them
keep their numbers unused, until 36 numbers have been left out, after which
refused candidates are passed over without a number.  First-line points
are always passed over.  The likeliest board with one stone is the centre,
all nine of whose answers off the first line are numbered (Fuseki7 to
Fuseki15): the ones on the opening lines that the judge and the program
let through are kept, the four on the second line are left out; the 3-3
stone follows, so its first entry is Fuseki16.  The quota's slope and
scale are searched for the book's figures (see fit).

Usage: author_fuseki9.py BUILD_DIR > patterns/fuseki9.pat
(BUILD_DIR holds the built quorvin; mc9 is compiled into BUILD_DIR/mining,
where the judge's and the program's answers are kept between runs.)
"""

import functools
import json
import math
import os
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

from goban_games import fold, image, stones_line, string_of, transform

SIZE = 9
MID = 4
MAX_STONES = 6
NUMBERS = 1000
LEFT_OUT = 36
POSITIONS = 479
MOST_ENTRIES = 13

EMPTY_BOARD = [((2, -2), 7002), ((0, 0), 4583), ((-1, -2), 4258),
               ((-1, 1), 1890), ((0, -1), 343), ((-2, 0), 166)]
THREE_THREE = ((-2, 2, 1),)          # the position of Fuseki16, as written
THREE_THREE_ANSWER = ((-1, 1), 1223)

MARGIN = 0.04        # winning rate below the best that refuses a candidate
TAU = 0.02           # winning rate per factor e of weight
OVERFLOW = 20        # positions past POSITIONS a draft may reach before it stops
JUDGED = 16          # candidates judged per position, by knowledge score
PLAYOUTS = 15000     # per search; two searches a candidate
SEEDS = (1, 2)
WORKERS = os.cpu_count() or 4
# Where the fit searches first: the quota slopes in order, and the range of
# log2 of the quota scale where the book's figures were found (a quota
# slope below 1.6 leaves no position with MOST_ENTRIES entries).
SLOPES = [1.6 + k / 10.0 for k in range(15)]
SCALE_GUESS = (11.0, 12.5)


# ----------------------------------------------------------------------
# Geometry: offsets (row down, column right) from the centre point.

def symmetries(key):
    return [ll for ll in range(8) if image(key, ll) == key]


def fold_move(key, move):
    return min(transform(*move, ll) for ll in symmetries(key))


def on_board(x, y):
    return -MID <= x <= MID and -MID <= y <= MID


def nbrs(p):
    x, y = p
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if on_board(x + dx, y + dy):
            yield (x + dx, y + dy)


def diags(p):
    x, y = p
    for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        if on_board(x + dx, y + dy):
            yield (x + dx, y + dy)


def line(p):
    return MID + 1 - max(abs(p[0]), abs(p[1]))


def chebyshev(p, q):
    return max(abs(p[0] - q[0]), abs(p[1] - q[1]))


# ----------------------------------------------------------------------
# A board: {point: 1 (opponent, X) | 2 (colour to move, O)}.

def string_libs(board, pt):
    return string_of(board, pt, nbrs)


def play(board, pt, colour):
    """The board after colour plays pt, captures made; None if suicide."""
    after = dict(board)
    after[pt] = colour
    for nb in nbrs(pt):
        if after.get(nb) == 3 - colour:
            group, libs = string_libs(after, nb)
            if not libs:
                for q in group:
                    del after[q]
    if not string_libs(after, pt)[1]:
        return None
    return after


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
            n += (do < dp) - (dp < do)
    return n


# ----------------------------------------------------------------------
# Knowledge.

def unfit(board, pt):
    """Why a strong player would not consider pt, or None."""
    ln = line(pt)
    if ln == 1:
        return "the first line"
    if ln == 2 and not (any(board.get(q) == 2 for q in nbrs(pt))
                        and any(board.get(q) == 1 for q in list(nbrs(pt)) + list(diags(pt)))):
        return "the second line, not a block or hane next to an own stone"
    after = play(board, pt, 2)
    if after is None:
        return "suicide"
    group, libs = string_libs(after, pt)
    if len(libs) == 1:
        return "self-atari"
    own = [q for q in nbrs(pt) if board.get(q) == 2]
    opp_near = [q for q, c in board.items() if c == 1 and chebyshev(pt, q) <= 2]
    if own and not opp_near:
        return "a solid extension with no opponent stone near"
    if not any(board.get(q) == 1 for q in nbrs(pt)):
        if empty_triangle(board, pt):
            return "an empty triangle away from the opponent"
        if dumpling(after, pt):
            return "a dumpling"
    return None


def empty_triangle(board, pt):
    x, y = pt
    own = [q for q in nbrs(pt) if board.get(q) == 2]
    for q in own:
        for r in own:
            if q < r and q[0] != r[0] and q[1] != r[1]:
                corner = (q[0] + r[0] - x, q[1] + r[1] - y)
                if corner not in board:
                    return True
    return False


def dumpling(after, pt):
    x, y = pt
    for dx in (-1, 1):
        for dy in (-1, 1):
            square = [(x + dx, y), (x, y + dy), (x + dx, y + dy)]
            if all(after.get(q) == 2 for q in square):
                return True
    return False


def knowledge(board, pt):
    """The knowledge score of the colour to move (2) playing pt."""
    s = {1: -3.0, 2: 0.0, 3: 3.0, 4: 3.0, 5: 2.5}[line(pt)]
    after = play(board, pt, 2)
    captured = len(board) + 1 - len(after)
    s += 5 * captured
    _, libs = string_libs(after, pt)
    if len(libs) == 2:
        s -= 2
    adj_opp = [q for q in nbrs(pt) if after.get(q) == 1]
    adj_own = [q for q in nbrs(pt) if board.get(q) == 2]
    opp_strings = {}
    for q in adj_opp:
        group, qlibs = string_libs(after, q)
        opp_strings[min(group)] = len(qlibs)
    for n in opp_strings.values():
        s += 4 if n == 1 else 1.5 if n == 2 else 0
    if len(opp_strings) >= 2:
        s += 3                                         # cut
    for q in adj_own:
        _, before = string_libs(board, q)
        if len(before) <= 2 and len(libs) > len(before):
            s += 3                                     # saves a string short of liberties
    for q in diags(pt):
        if board.get(q) == 1 and any(board.get(r) == 2 and r in adj_own for r in nbrs(q)):
            s += 3                                     # hane
    if adj_own and adj_opp:
        s += 2                                         # block or extend in contact
    if not adj_own and not adj_opp:
        near = [chebyshev(pt, q) for q in board]
        if near and min(near) in (2, 3):
            s += 1                                     # approach or extension
    s += (nearest_count(after, 2) - nearest_count(board, 2)) / 4.0
    return s


@functools.lru_cache(maxsize=None)
def candidates(key):
    """[(move, knowledge score, reason unfit or None)] of every point up to
    the position's symmetries, best score first (fit before unfit)."""
    board = {(x, y): a for x, y, a in key}
    out = {}
    for x in range(-MID, MID + 1):
        for y in range(-MID, MID + 1):
            pt = (x, y)
            if pt in board:
                continue
            m = fold_move(key, pt)
            if m in out:
                continue
            reason = unfit(board, m)
            score = knowledge(board, m) if play(board, m, 2) is not None else -99.0
            out[m] = (score, reason)
    return sorted(((m, s, r) for m, (s, r) in out.items()),
                  key=lambda c: (c[2] is not None, -c[1], c[0]))


# ----------------------------------------------------------------------
# The judge: mc9 over pipes, answers kept in a file.

def board_text(stones, mover):
    """The 81 points for mc9, X black and O white, with the colour of the
    stones marked 2 being `mover`."""
    pts = ["."] * (SIZE * SIZE)
    for x, y, a in stones:
        black = (a == 2) == (mover == "B")
        pts[(x + MID) * SIZE + (y + MID)] = "X" if black else "O"
    return "".join(pts)


class Judge:
    def __init__(self, build):
        here = os.path.dirname(os.path.abspath(__file__))
        search = os.path.join(here, "..", "montecarlo")
        sources = [os.path.join(here, "mc9.cpp"), os.path.join(search, "mc_board.cpp"),
                   os.path.join(search, "mc_search.cpp")]
        headers = [os.path.join(search, "mc_board.h"), os.path.join(search, "mc_search.h")]
        self.path = os.path.join(build, "mining", "mc9")
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        newest = max(os.path.getmtime(f) for f in sources + headers)
        if not os.path.exists(self.path) or os.path.getmtime(self.path) < newest:
            subprocess.run(["c++", "-O2", "-std=c++20", "-I", search, "-o", self.path] + sources,
                           check=True)
        self.cache_path = os.path.join(build, "mining", "fuseki9-judge.json")
        self.cache = {}
        if os.path.exists(self.cache_path):
            with open(self.cache_path) as f:
                self.cache = json.load(f)
        self.lock = threading.Lock()

    def save(self):
        with open(self.cache_path, "w") as f:
            json.dump(self.cache, f)

    def _search(self, query):
        out = subprocess.run([self.path], input=query + "\n", capture_output=True,
                             text=True, check=True).stdout.split()
        return float(out[1])

    def values(self, work):
        """work: [(key, move)]; {(key, move): winning rate of the move for
        the colour to move}, searched in parallel where not known."""
        queries = {}
        for key, move in work:
            depth = len(key)
            mover = "B" if depth % 2 == 0 else "W"
            board = play({(x, y): a for x, y, a in key}, move, 2)
            stones = [(x, y, a) for (x, y), a in board.items()]
            text = board_text(stones, mover)
            reply = "W" if mover == "B" else "B"
            for seed in SEEDS:
                q = "%s %s %d %d" % (text, reply, PLAYOUTS, seed)
                queries.setdefault(q, []).append((key, move))
        todo = [q for q in queries if q not in self.cache]
        if todo:
            with ThreadPoolExecutor(WORKERS) as ex:
                for n, (q, v) in enumerate(zip(todo, ex.map(self._search, todo)), 1):
                    self.cache[q] = v
                    if n % 500 == 0:
                        self.save()
            self.save()
        sums = {}
        for q, users in queries.items():
            for u in users:
                sums.setdefault(u, []).append(1.0 - self.cache[q])
        return {u: sum(v) / len(v) for u, v in sums.items()}


# ----------------------------------------------------------------------
# The program's check, over GTP, answers kept in a file.

def vertex(x, y):
    return "ABCDEFGHJ"[y + MID] + str(MID + 1 - x)


class Engine:
    def __init__(self, path):
        self.p = subprocess.Popen([path, "--mode", "gtp", "--quiet", "--level", "10"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, cmd):
        self.p.stdin.write(cmd + "\n")
        self.p.stdin.flush()
        out = []
        while True:
            got = self.p.stdout.readline()
            if got in ("\n", ""):
                break
            out.append(got.strip())
        text = " ".join(out)
        return text[1:].strip() if text.startswith("=") else None

    def setup(self, key):
        self.ask("boardsize 9")
        for x, y, a in key:
            self.ask("%s %s" % ("black" if a == 2 else "white", vertex(x, y)))

    def capturable(self, points):
        """Own (black here) strings among points that can be captured."""
        out = set()
        for x, y in points:
            r = self.ask("attack %s" % vertex(x, y))
            if r and not r.startswith("0"):
                out.add((x, y))
        return out

    def refusal(self, key, move):
        """Why the program's reading refuses the move, or None."""
        self.setup(key)
        if self.ask("is_legal black %s" % vertex(*move)) != "1":
            return "illegal"
        own = [(x, y) for x, y, a in key if a == 2]
        before = self.capturable(own)
        self.ask("black %s" % vertex(*move))
        mine = own + [move]
        if not self.capturable(mine) <= before:
            return "leaves a string to be captured"
        reply = self.ask("genmove_white")
        if not reply or reply.upper() == "PASS":
            return None
        for x, y in mine:
            if (x, y) in before:
                continue
            v = vertex(x, y)
            if self.ask("countlib %s" % v) in (None, "0"):
                return "loses a string to the answer %s" % reply
            attack = self.ask("attack %s" % v)
            if attack and not attack.startswith("0"):
                defend = self.ask("defend %s" % v)
                if not defend or defend.startswith("0"):
                    return "a string cannot be saved after the answer %s" % reply
        return None


class Program:
    def __init__(self, build):
        self.path = os.path.join(build, "quorvin")
        self.cache_path = os.path.join(build, "mining", "fuseki9-reading.json")
        self.cache = {}
        if os.path.exists(self.cache_path):
            with open(self.cache_path) as f:
                self.cache = json.load(f)
        self.engines = []
        self.lock = threading.Lock()

    def save(self):
        with open(self.cache_path, "w") as f:
            json.dump(self.cache, f)

    def _check(self, item):
        with self.lock:
            engine = self.engines.pop() if self.engines else Engine(self.path)
        key, move = item
        result = engine.refusal(key, move)
        with self.lock:
            self.engines.append(engine)
        return result

    def refusals(self, work):
        """work: [(key, move)]; {(key, move): refusal or None}."""
        names = {(k, m): repr((k, m)) for k, m in work}
        todo = [u for u in names if names[u] not in self.cache]
        if todo:
            with ThreadPoolExecutor(WORKERS) as ex:
                for n, (u, r) in enumerate(zip(todo, ex.map(self._check, todo)), 1):
                    self.cache[names[u]] = r
                    if n % 500 == 0:
                        self.save()
            self.save()
        return {u: self.cache[names[u]] for u in names}


# ----------------------------------------------------------------------
# The book.

@functools.lru_cache(maxsize=None)
def orbit(key):
    return 8 // len(symmetries(key))


@functools.lru_cache(maxsize=None)
def child_key(key, move):
    """The position after the move, for the next player to move."""
    board = play({(x, y): a for x, y, a in key}, move, 2)
    return fold([(x, y, 3 - a) for (x, y), a in board.items()])


class Sources:
    """What knowledge, the judge and the program say of each position,
    worked out once per position (the judge and the program for a whole
    level at a time)."""

    def __init__(self, judge, program):
        self.judge, self.program = judge, program
        self.cands, self.vals, self.checks = {}, {}, {}

    def prepare(self, keys):
        keys = [k for k in keys if k != () and k not in self.vals]
        if not keys:
            return
        judged = []
        for key in keys:
            self.cands[key] = candidates(key)
            fit = [m for m, _, r in self.cands[key] if r is None][:JUDGED]
            judged += [(key, m) for m in fit]
        values = self.judge.values(judged)
        for key in keys:
            self.vals[key] = {m: v for (k, m), v in values.items() if k == key}
        checked = []
        for key in keys:
            best = max(self.vals[key].values())
            checked += [(key, m) for m, v in self.vals[key].items() if v >= best - MARGIN]
        refusals = self.program.refusals(checked)
        for key in keys:
            self.checks[key] = {m: r for (k, m), r in refusals.items() if k == key}


class Draft:
    """One build of the book: positions down to the chance threshold, each
    numbering quota(chance) candidates."""

    def __init__(self, sources, slope, scale, threshold):
        self.sources = sources
        self.slope, self.scale, self.threshold = slope, scale, threshold

    def quota(self, chance):
        k = 1 + int(math.floor(self.slope * math.log2(max(chance * self.scale, 1.0))))
        return min(MOST_ENTRIES, k)

    def build(self):
        self.overflow = False       # more than POSITIONS positions reach the threshold
        self.book = []              # (key, chance, [(move, weight, refusal or None)])
        self.left = LEFT_OUT
        level = {(): 1.0}           # folded chance of each position of the level
        for stones in range(MAX_STONES + 1):
            keys = sorted(level, key=lambda k: (-level[k] / orbit(k), k))
            keys = [k for k in keys if k == () or level[k] / orbit(k) >= self.threshold]
            if len(self.book) + len(keys) > POSITIONS + OVERFLOW:
                self.overflow = True     # far too many: not worth judging
                return self
            keys = keys[:POSITIONS - len(self.book)]
            self.sources.prepare(keys)
            nxt = {}
            for key in keys:
                chance = level[key] / orbit(key)
                entries = self.entries(key, chance)
                self.book.append((key, chance, entries))
                kept = [(m, w) for m, w, r in entries if r is None]
                total = sum(w for _, w in kept)
                if stones < MAX_STONES:
                    for m, w in kept:
                        c = child_key(key, m)
                        nxt[c] = nxt.get(c, 0.0) + level[key] * w / total
            level = nxt
            if len(self.book) >= POSITIONS:
                self.overflow = self.overflow or len(level) > 0 and any(
                    level[k] / orbit(k) >= self.threshold for k in level)
                break
        return self

    def entries(self, key, chance):
        if key == ():
            return [(m, w, None) for m, w in EMPTY_BOARD]
        cands = self.sources.cands[key]
        vals = self.sources.vals[key]
        checks = self.sources.checks[key]
        best = max(vals.values())
        fixed = None
        scale = 1000.0
        if key == fold(THREE_THREE):
            ll = next(ll for ll in range(8) if image(THREE_THREE, ll) == key)
            fixed = fold_move(key, transform(*THREE_THREE_ANSWER[0], ll))
            # The judge weighs the others on the scale of the fixed weight.
            scale = THREE_THREE_ANSWER[1] / math.exp((vals[fixed] - best) / TAU)
            cands = [c for c in cands if c[0] == fixed] + [c for c in cands if c[0] != fixed]
        numbers = self.quota(chance)
        out = []
        for m, _, reason in cands:
            if len(out) >= numbers:
                break
            if m == fixed:
                out.append((m, THREE_THREE_ANSWER[1], None))
                continue
            if reason is None:
                if m not in vals:
                    reason = "knowledge ranks it below the judged candidates"
                elif vals[m] < best - MARGIN:
                    reason = "the judge finds it %.3f below the best" % (best - vals[m])
                elif checks[m] is not None:
                    reason = "the program's reading: " + checks[m]
            if reason is not None:
                if self.left > 0 and line(m) > 1:
                    self.left -= 1
                    out.append((m, 0, reason))
                continue
            out.append((m, max(1, int(round(scale * math.exp((vals[m] - best) / TAU)))), None))
        if all(r is not None for _, _, r in out):
            # Every numbered candidate was refused: the position keeps the
            # judge's best move that the program lets through.
            sound = [m for m in vals if checks.get(m, "unchecked") is None]
            if sound:
                m = max(sound, key=lambda c: (vals[c], c))
                out.append((m, max(1, int(round(scale * math.exp((vals[m] - best) / TAU)))), None))
        return out

    def figures(self):
        kept = sum(1 for _, _, e in self.book for _, _, r in e if r is None)
        numbered = sum(len(e) for _, _, e in self.book)
        most = max(sum(1 for _, _, r in e if r is None) for _, _, e in self.book)
        return len(self.book), numbered, kept, most


def positions_draft(sources, slope, scale):
    """The draft with the largest chance threshold that reaches POSITIONS
    positions (the likeliest ones of the last level it needs)."""
    lo, hi = -30.0, 0.0            # log2 of the threshold: lo reaches, hi does not
    while hi - lo > 1e-4:
        mid = (lo + hi) / 2
        d = Draft(sources, slope, scale, 2.0 ** mid).build()
        if d.overflow or len(d.book) >= POSITIONS:
            lo = mid
        else:
            hi = mid
    return Draft(sources, slope, scale, 2.0 ** lo).build()


def reaches(draft):
    """The draft holds at least NUMBERS numbers, every left-out number used."""
    return draft.figures()[1] >= NUMBERS and draft.left == 0


def smallest_scale(sources, slope):
    """The draft of the smallest quota scale that reaches NUMBERS numbers.
    The search starts in SCALE_GUESS and widens to the whole range only
    when the answer lies outside: every scale tried reaches positions of its
    own, and each new position costs the judge's searches."""
    lo, hi = SCALE_GUESS
    if reaches(positions_draft(sources, slope, 2.0 ** lo)) or \
            not reaches(positions_draft(sources, slope, 2.0 ** hi)):
        lo, hi = 0.0, 30.0
    found = None
    while hi - lo > 1e-3:
        mid = (lo + hi) / 2
        draft = positions_draft(sources, slope, 2.0 ** mid)
        if reaches(draft):
            hi, found = mid, draft
        else:
            lo = mid
    return found


def fit(sources):
    """The quota slope and scale that give the book's figures: POSITIONS
    positions, at least NUMBERS numbers with every left-out number used,
    the most entries of a position MOST_ENTRIES."""
    for slope in SLOPES:
        found = smallest_scale(sources, slope)
        if found is None:
            continue
        positions, numbered, kept, most = found.figures()
        sys.stderr.write("slope %.1f: positions %d, numbered %d, kept %d, most %d\n"
                         % (slope, positions, numbered, kept, most))
        if positions == POSITIONS and most == MOST_ENTRIES:
            return found
    sys.exit("no draft reaches the book's figures")


def trim(draft):
    """Drops the last kept entries of the least likely positions of six
    stones, which lead nowhere, until the book holds NUMBERS numbers."""
    numbered = sum(len(e) for _, _, e in draft.book)
    for key, _chance, entries in sorted(draft.book, key=lambda b: b[1]):
        if len(key) != MAX_STONES:
            continue
        while numbered > NUMBERS and sum(1 for _, _, r in entries if r is None) > 1 \
                and entries[-1][2] is None:
            entries.pop()
            numbered -= 1
    if numbered != NUMBERS:
        sys.exit("the draft holds %d numbers" % numbered)


# ----------------------------------------------------------------------
# Writing.

def write(book, out):
    out.write(HEADER)
    number = 0
    for key, _chance, entries in book:
        ll = written_orientation(key, [m for m, _, _ in entries])
        stones = image(key, ll)
        out.write("\n# Position of %d stone%s.\n" % (len(stones), "" if len(stones) == 1 else "s"))
        for move, weight, reason in entries:
            number += 1
            mx, my = transform(*move, ll)
            if reason is not None:
                out.write("# Fuseki%d (%d,%d) left out: %s.\n" % (number, mx, my, reason))
                continue
            out.write("entry Fuseki%d\n" % number)
            out.write(stones_line(stones))
            out.write("move (%d,%d)\nweight %d\n" % (mx, my, weight))


def written_orientation(key, moves):
    """The empty board and the 3-3 stone as the book gives them; every
    other position with its stones and moves as far to the upper right as
    they go (the smallest rows, then the largest columns)."""
    if key == ():
        return 0
    if key == fold(THREE_THREE):
        return next(ll for ll in range(8) if image(key, ll) == tuple(sorted(THREE_THREE)))

    def cost(ll):
        pts = [(x, y) for x, y, _ in image(key, ll)] + [transform(*m, ll) for m in moves]
        return (sum(x for x, _ in pts), -sum(y for _, y in pts), image(key, ll))
    return min(range(8), key=cost)


HEADER = """\
# The 9x9 opening book: whole-board positions of the first seven moves,
# each with a recommended move and its weight.
#
# Generated by tools/mining/author_fuseki9.py from 9x9 opening knowledge,
# judged by Monte-Carlo search and checked with the program's own reading
# (see that script); edit the script, not this file.
#
# X is a stone of the opponent of the colour to move, O one of the colour
# to move; (row, column) offsets from the centre point, rows down and
# columns right.  The whole-board matcher tries all eight symmetries.

book fuseki9
size 9
"""


def telling_numbers(book):
    """The empty board's six entries, the centre stone's nine answers
    (Fuseki7 to Fuseki15), then the 3-3 stone with Fuseki16 first."""
    return (len(book) > 2 and book[0][0] == () and len(book[0][2]) == len(EMPTY_BOARD)
            and book[1][0] == fold([(0, 0, 1)]) and len(book[1][2]) == 9
            and book[2][0] == fold(THREE_THREE) and book[2][2][0][1] == THREE_THREE_ANSWER[1])


def main():
    build = sys.argv[1]
    draft = fit(Sources(Judge(build), Program(build)))
    trim(draft)
    positions, numbered, kept, most = draft.figures()
    sys.stderr.write("positions %d, numbered %d, kept %d, most %d\n"
                     % (positions, numbered, kept, most))
    if (positions, numbered, kept, most) != (POSITIONS, NUMBERS, NUMBERS - LEFT_OUT, MOST_ENTRIES):
        sys.exit("the draft misses the book's figures")
    if not telling_numbers(draft.book):
        sys.exit("the centre's answers do not fill Fuseki7 to Fuseki15 before Fuseki16")
    write(draft.book, sys.stdout)


if __name__ == "__main__":
    main()
