"""The professional game records the miners read, and what they share.

Only the records of Debian's goban-original-games whose file names start
with "Hon", "hon", "M" or "Nih" are read; the Tengen records ("T-*") are
kept out for measurement and never opened here.  Each record is read as
its main line of moves on a 19x19 board (games with handicap or set-up
stones are skipped); the board below plays the moves with captures.
"""

import os
import re

GOBAN_DIR = "/usr/share/goban"
MINING_PREFIXES = ("Hon", "hon", "M", "Nih")
SIZE = 19


def mining_games(directory=GOBAN_DIR):
    """(path, moves) of every distinct game of the mining records: some
    games come in two files (.mgt and .sgf), read once."""
    seen = set()
    games = []
    for path in mining_files(directory):
        moves = read_game(path)
        if not moves:
            continue
        key = tuple(moves)
        if key in seen:
            continue
        seen.add(key)
        games.append((path, moves))
    return games


def mining_files(directory=GOBAN_DIR):
    """The mining records, sorted by name."""
    names = []
    for name in sorted(os.listdir(directory)):
        if name.startswith("T-") or not name.startswith(MINING_PREFIXES):
            continue
        if name.endswith((".mgt", ".sgf")):
            names.append(os.path.join(directory, name))
    return names


_PROP = re.compile(r"([A-Z]+)((?:\s*\[(?:[^\]\\]|\\.)*\])+)", re.S)
_VALUE = re.compile(r"\[((?:[^\]\\]|\\.)*)\]", re.S)


def main_line(text):
    """The properties of each node of the first variation, in order."""
    nodes = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "(":
            i += 1
        elif c == ")":
            # The main line ends at the first closing parenthesis.
            break
        elif c == ";":
            i += 1
            props = {}
            while True:
                m = _PROP.match(text, i)
                if not m:
                    ws = re.compile(r"\s+").match(text, i)
                    if ws:
                        i = ws.end()
                        continue
                    break
                props.setdefault(m.group(1), []).extend(_VALUE.findall(m.group(2)))
                i = m.end()
            nodes.append(props)
        else:
            i += 1
    return nodes


def read_game(path):
    """(list of (colour, (row, col)) moves, passes as None), or None when
    the record is not an even 19x19 game without set-up stones."""
    with open(path, encoding="latin-1") as f:
        nodes = main_line(f.read())
    if not nodes:
        return None
    root = nodes[0]
    if root.get("SZ", ["19"])[0].strip() != "19":
        return None
    if "AB" in root or "AW" in root or int((root.get("HA", ["0"])[0] or "0").strip() or 0) > 1:
        return None
    moves = []
    for k, node in enumerate(nodes):
        if k > 0 and ("AB" in node or "AW" in node):
            break
        for colour in ("B", "W"):
            if colour in node:
                v = node[colour][0].strip()
                if len(v) == 2 and v != "tt":
                    moves.append((colour, (ord(v[1]) - 97, ord(v[0]) - 97)))
                else:
                    moves.append((colour, None))
    if not moves or moves[0][0] != "B":
        return None
    return moves


def neighbours(pt):
    r, c = pt
    for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        rr, cc = r + dr, c + dc
        if 0 <= rr < SIZE and 0 <= cc < SIZE:
            yield (rr, cc)


def string_of(stones, pt, neighbours_of):
    """The string at pt of the board `stones` ({point: colour}) and its
    liberties, the neighbours of a point given by neighbours_of."""
    colour = stones[pt]
    seen = {pt}
    todo = [pt]
    libs = set()
    while todo:
        q = todo.pop()
        for nb in neighbours_of(q):
            s = stones.get(nb)
            if s is None:
                libs.add(nb)
            elif s == colour and nb not in seen:
                seen.add(nb)
                todo.append(nb)
    return seen, libs


class Board:
    """A 19x19 board that plays moves with captures (no ko check: the
    records are legal games)."""

    def __init__(self):
        self.stones = {}

    def string(self, pt):
        return string_of(self.stones, pt, neighbours)

    def play(self, colour, pt):
        """Plays; returns the captured points.  A move on a stone is refused
        with ValueError (a broken record)."""
        if pt in self.stones:
            raise ValueError("move on a stone")
        self.stones[pt] = colour
        captured = []
        for nb in neighbours(pt):
            if self.stones.get(nb) not in (None, colour):
                group, libs = self.string(nb)
                if not libs:
                    for q in group:
                        del self.stones[q]
                    captured.extend(group)
        group, libs = self.string(pt)
        if not libs:
            for q in group:
                del self.stones[q]
        return captured


# The eight symmetries as the engine numbers them: (x, y) becomes
# (T00 x + T01 y, T10 x + T11 y).
TRANSFORMATIONS = [
    ((1, 0), (0, 1)), ((0, 1), (-1, 0)), ((-1, 0), (0, -1)), ((0, -1), (1, 0)),
    ((0, -1), (-1, 0)), ((-1, 0), (0, 1)), ((0, 1), (1, 0)), ((1, 0), (0, -1)),
]


def transform(x, y, ll):
    (a, b), (c, d) = TRANSFORMATIONS[ll]
    return a * x + b * y, c * x + d * y


def image(stones, ll):
    """The stones (x, y, att) of a position under transformation ll, sorted."""
    return tuple(sorted((*transform(x, y, ll), a) for x, y, a in stones))


def fold(stones):
    """The position's canonical list of stones (orientation-free)."""
    return min(image(stones, ll) for ll in range(8))


def stones_line(stones):
    """The "stones" line of a book entry: the X stones (att 1) before the
    O stones (att 2)."""
    xs = ["X(%d,%d)" % (x, y) for x, y, a in stones if a == 1]
    os_ = ["O(%d,%d)" % (x, y) for x, y, a in stones if a == 2]
    return " ".join(["stones"] + xs + os_) + "\n"


def vertex(pt):
    """The engine's name of a board point, as "Q16"."""
    r, c = pt
    return "ABCDEFGHJKLMNOPQRST"[c] + str(SIZE - r)
