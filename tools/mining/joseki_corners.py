"""Corner sequences of the professional records, for the joseki miner.

Every corner of a game is seen in the orientation of the upper right
corner (rows down from the top edge, columns counted from the left, the
right edge at column 18).  The corner's type is the point of its first
stone: 4-4 (H, hoshi), 3-4 (K, komoku), 3-3 (S, san-san), 3-5 (M,
mokuhazushi), 4-5 (T, takamoku).  For each later move in the corner the
miner records the position around it, the move, the colour that played it
and whether it answered the opponent's move in the same corner at once.
"""

import goban_games as g

LAST = g.SIZE - 1
WINDOW_ROWS = 10                # the corner window: rows 0..9
WINDOW_FIRST_COL = LAST - 9     # and columns 9..18
MAX_MOVE = 80                   # the joseki phase of a game
MAX_CORNER_STONES = 16


def to_upper_right(corner, pt):
    """The point of corner 0 (upper right), 1 (upper left), 2 (lower
    right) or 3 (lower left) in the upper right orientation."""
    r, c = pt
    if corner in (1, 3):
        c = LAST - c
    if corner in (2, 3):
        r = LAST - r
    return r, c


def from_upper_right(corner, pt):
    return to_upper_right(corner, pt)       # each mapping is its own inverse


def reflect(pt):
    """The reflection that keeps the upper right corner: the diagonal
    from the corner."""
    r, c = pt
    return LAST - c, LAST - r


def in_window(pt):
    r, c = pt
    return r < WINDOW_ROWS and c >= WINDOW_FIRST_COL


def lines(pt):
    """(line from the top, line from the right), 1-based."""
    r, c = pt
    return r + 1, LAST - c + 1


CORNER_TYPES = {
    (4, 4): "H", (3, 4): "K", (4, 3): "K", (3, 3): "S",
    (3, 5): "M", (5, 3): "M", (4, 5): "T", (5, 4): "T",
}


def corner_events(moves):
    """Yields (corner, board before the move, colour, move in the upper
    right orientation, corner type, answered at once, stones in the
    corner window, number of moves before it) for every move of the joseki phase in a corner window
    whose first stone is a standard opening point."""
    board = g.Board()
    corner_type = [None] * 4
    started = [False] * 4
    last_corner = None
    for number, (colour, pt) in enumerate(moves[:MAX_MOVE]):
        if pt is None:
            last_corner = None
            continue
        here = None
        for corner in range(4):
            q = to_upper_right(corner, pt)
            if not in_window(q):
                continue
            here = corner
            if not started[corner]:
                started[corner] = True
                corner_type[corner] = CORNER_TYPES.get(lines(q))
                continue
            if corner_type[corner] is None:
                continue
            stones = sum(1 for s in board.stones if in_window(to_upper_right(corner, s)))
            if stones > MAX_CORNER_STONES:
                continue
            yield (corner, dict(board.stones), colour, q, corner_type[corner],
                   last_corner == corner, stones, number)
        board.play(colour, pt)
        last_corner = here


def answer_positions(moves):
    """Yields (corner, corner type, board, colour to move, the move just
    played, the move played next) for every position of the joseki phase
    right after a move in a corner window whose first stone is a standard
    opening point; the moves in the upper right orientation of that
    corner, the next one None when it is a pass.  These are the positions
    a reply in the corner answers, whether or not it was played there."""
    board = g.Board()
    corner_type = [None] * 4
    started = [False] * 4
    for number, (colour, pt) in enumerate(moves[:MAX_MOVE]):
        if pt is None:
            continue
        corners = []
        for corner in range(4):
            q = to_upper_right(corner, pt)
            if not in_window(q):
                continue
            if not started[corner]:
                started[corner] = True
                corner_type[corner] = CORNER_TYPES.get(lines(q))
            if corner_type[corner] is not None:
                corners.append(corner)
        board.play(colour, pt)
        if number + 1 >= min(len(moves), MAX_MOVE) or not corners:
            continue
        next_colour, next_pt = moves[number + 1]
        for corner in corners:
            stones = sum(1 for s in board.stones if in_window(to_upper_right(corner, s)))
            if stones > MAX_CORNER_STONES:
                continue
            yield (corner, corner_type[corner], dict(board.stones), next_colour,
                   to_upper_right(corner, pt),
                   None if next_pt is None else to_upper_right(corner, next_pt))
