#!/usr/bin/env python3
"""Mines the 19x19 opening book (patterns/fuseki19.pat) from the
professional records of goban_games.py.

Every position of the first ten moves of a game (0 to 9 stones) is folded
under the eight symmetries, with the stones of the colour to move written
O and the other colour's X; the professional's reply is counted per
position.  The book keeps the positions reached by at least two games, the
most often reached first (fewer stones first among equals), and in each
position the replies played there, the most often played first, at most
twelve; a reply's count is its weight.

Each position is written in the orientation that keeps its stones and
replies off the first two lines at the top and at the left (stones on the
second line, where the professionals played there, come out at the bottom
or at the right), and among those the smallest list of stones; the replies
of a symmetric position are folded onto one image each.

Two kinds of entries are authored rather than counted:
- The empty board holds the eight opening points of the book: the weights
  of the 4-4 point (14610), the 3-4 point (2969) and the centre (433) are
  the book's own figures; the 3-3 and 3-5 points keep their counts here;
  the 4-5, 5-5 and 4-6 points, which no game here opened with, weigh 1.
  The 3-6 point is a candidate that the curation drops: too low on a wide
  side, leaving the corner to the opponent.
- Positions with fewer replies than the book's twelve gain the 4-4 points
  of the empty corners (8x8 corner regions without stones), then their
  3-4 points, where no reply goes, with weight 1, the most often reached
  positions first, until the book holds its 1000 numbered candidates.

Usage: mine_fuseki19.py > patterns/fuseki19.pat
"""

import collections
import sys

import goban_games as g

BOOK_MOVES = 10          # positions of 0 to 9 stones
POSITIONS = 440
MAX_ENTRIES_PER_POSITION = 12
CANDIDATES = 1000
MID = 9

# The empty board: orbit of each opening point, its written image and the
# weight, None for "the count of the records".
EMPTY_BOARD = [
    ((-6, 6), 14610),     # 4-4
    ((-6, 7), 2969),      # 3-4
    ((0, 0), 433),        # the centre
    ((-7, 7), None),      # 3-3
    ((-5, 7), None),      # 3-5
    ((-5, 6), 1),         # 4-5
    ((-5, 5), 1),         # 5-5
    ((-4, 6), 1),         # 4-6
]
REJECTED_EMPTY_BOARD = [(-4, 7)]   # 3-6, dropped by the curation


def low(values):
    """How many of the coordinates lie on the first two lines at the top
    or the left."""
    return sum(1 for v in values if v < -7)


def fold_move(key, move):
    """The images of a reply under the position's own symmetries fold onto
    the smallest."""
    return min(g.transform(*move, ll) for ll in range(8) if g.image(key, ll) == key)


def mine(games):
    reached = collections.Counter()
    replies = collections.defaultdict(collections.Counter)
    for _path, moves in games:
        board = g.Board()
        for colour, pt in moves[:BOOK_MOVES]:
            if pt is None:
                break
            stones = [(r - MID, c - MID, 2 if s == colour else 1)
                      for (r, c), s in board.stones.items()]
            key = g.fold(stones)
            ll0 = next(ll for ll in range(8) if g.image(stones, ll) == key)
            reply = g.transform(pt[0] - MID, pt[1] - MID, ll0)
            reached[key] += 1
            replies[key][fold_move(key, reply)] += 1
            board.play(colour, pt)
    return reached, replies


def orient(key, moves):
    """The orientation of a position and its replies to write."""
    best = None
    for ll in range(8):
        st = g.image(key, ll)
        ms = [g.transform(x, y, ll) for x, y in moves]
        cost = (low(v for x, y, _ in st for v in (x, y)) + low(v for m in ms for v in m), st)
        if best is None or cost < best[0]:
            best = (cost, ll)
    return best[1]


def corner_points(key):
    """The 4-4 points of the empty 8x8 corner regions of a position, then
    their 3-4 points."""
    occupied = {(x, y) for x, y, _ in key}
    empty = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            region = [(sx * a, sy * b) for a in range(2, 10) for b in range(2, 10)]
            if not any(p in occupied for p in region):
                empty.append((sx, sy))
    points = [(sx * 6, sy * 6) for sx, sy in empty]
    for sx, sy in empty:
        points += [(sx * 6, sy * 7), (sx * 7, sy * 6)]
    return points


def same_orbit_in(key, move, moves):
    """A move already listed for the position, up to its symmetries."""
    for ll in range(8):
        if g.image(key, ll) == key and g.transform(*move, ll) in moves:
            return True
    return False


def build(reached, replies):
    positions = sorted((k for k in reached if reached[k] >= 2), key=lambda k: (len(k), 0))
    positions = sorted(positions, key=lambda k: (-reached[k], len(k)))[:POSITIONS]
    book = []
    for key in positions:
        counted = sorted(replies[key].items(), key=lambda mc: (-mc[1], mc[0]))
        book.append([key, [(m, c, "counted") for m, c in counted[:MAX_ENTRIES_PER_POSITION]]])

    empty = book[0]
    assert empty[0] == ()
    counts = dict((m, c) for m, c, _ in empty[1])
    entries = []
    for move, weight in EMPTY_BOARD:
        if weight is None:
            entries.append((move, counts[fold_move((), move)], "counted"))
        else:
            entries.append((move, weight, "book figure" if weight > 1 else "authored"))
    for move in REJECTED_EMPTY_BOARD:
        entries.append((move, 1, "rejected"))
    empty[1] = entries

    total = sum(len(e) for _, e in book) - len(REJECTED_EMPTY_BOARD)
    for key_entries in book[1:]:
        key, entries = key_entries
        for pt in corner_points(key):
            if total >= CANDIDATES - len(REJECTED_EMPTY_BOARD) or \
               len(entries) >= MAX_ENTRIES_PER_POSITION:
                break
            if same_orbit_in(key, pt, [m for m, _, _ in entries]):
                continue
            entries.append((pt, 1, "authored"))
            total += 1
    return book


def write(book, reached, out):
    out.write(HEADER)
    number = 0
    for key, entries in book:
        ll = orient(key, [m for m, _, _ in entries])
        stones = g.image(key, ll)
        out.write("\n# Position of %d stones, reached in %d games.\n" % (len(stones), reached[key]))
        for move, weight, kind in entries:
            number += 1
            mx, my = g.transform(move[0], move[1], ll)
            if kind == "rejected":
                out.write("# Fuseki%d (%d,%d) left out: not an opening point.\n" % (number, mx, my))
                continue
            out.write("entry Fuseki%d\n" % number)
            if kind == "counted":
                out.write("# played %d times\n" % weight)
            elif kind == "authored":
                out.write("# authored: a standard point not played here\n")
            out.write(g.stones_line(stones))
            out.write("move (%d,%d)\nweight %d\n" % (mx, my, weight))


HEADER = """\
# The 19x19 opening book: whole-board positions of the first ten moves
# of professional games, each with a reply and its weight.
#
# Generated by tools/mining/mine_fuseki19.py from the professional game
# records of goban-original-games (see that script for the rules); edit
# the script, not this file.
#
# X is a stone of the opponent of the colour to move, O one of the colour
# to move; (row, column) offsets from the centre point, rows down and
# columns right.  The whole-board matcher tries all eight symmetries.
# A counted entry's weight is how often the professionals replied so.

book fuseki19
size 19
"""


def main():
    reached, replies = mine(g.mining_games())
    book = build(reached, replies)
    write(book, reached, sys.stdout)


if __name__ == "__main__":
    main()
