#!/usr/bin/env python3
"""Play the program at one level against itself at another over GTP and
print the result table.

Usage: vs_level.py PROGRAM [--games N] [--size N] [--level N]
                           [--opponent-level N] [--seed N] [--komi K]
                           [--max-moves N] [--sgf DIR] [--jobs N]

The program plays at --level (default 10), its opponent is the same
program at --opponent-level (default 1).  The games alternate colours:
the program takes Black in the even games and White in the odd ones.  A
game ends after two passes in a row (or after --max-moves moves) and is
judged by the program's own final_score; the table also shows our count
by area (stones plus empty regions that touch one colour only, the stones
left on the board counted as they stand, komi for White).
Every move is checked for legality on our own board; an illegal move, a
refused command or a dead process is a failure.  --sgf DIR keeps each
game's record as DIR/game-NN.sgf; --jobs N plays N games at once (the
table stays in game order).  The board, the engine driver and the table
are vs_random.py's.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vs_random import (BLACK, WHITE, Board, Engine, other, parse_score, parse_vertex,  # noqa: E402
                       play_games, score_text, vertex)


def start_engine(args, level, seed, options=()):
    return Engine([args.program, "--mode", "gtp", "--quiet", "--level", str(level),
                   "--seed", str(seed)] + list(options))


def sgf_point(p):
    """A point in SGF's letters (column, then row from the top); "" for a pass."""
    return "" if p is None else "%s%s" % (chr(ord("a") + p[1]), chr(ord("a") + p[0]))


def sgf_record(size, komi, names, record, score, extra=""):
    """A game as an SGF file's text: the players' names by colour, komi, the
    moves of record ((colour, point or None, seconds) each), the program's
    final_score as the result (none for a game that did not finish) and
    extra properties of the root node."""
    text = "(;GM[1]FF[4]CA[UTF-8]SZ[%d]KM[%s]PB[%s]PW[%s]" % (size, komi, names[BLACK],
                                                             names[WHITE])
    if score is not None:
        text += "RE[%s]" % ("0" if score == 0 else score_text(score))
    text += extra + "\n"
    for n, (color, p, _) in enumerate(record):
        text += ";%s[%s]" % ("B" if color == BLACK else "W", sgf_point(p))
        if n % 10 == 9:
            text += "\n"
    return text + ")\n"


def play_game(args, game):
    program_color = BLACK if game % 2 == 0 else WHITE
    engines = {program_color: start_engine(args, args.level, args.seed + game),
               other(program_color): start_engine(args, args.opponent_level,
                                                  args.seed + 1000 + game)}
    record = []
    score = None
    try:
        result = play_between(args, program_color, engines, record)
        score = result[1]
        return result
    finally:
        if args.sgf:
            names = {program_color: "level %d" % args.level,
                     other(program_color): "level %d" % args.opponent_level}
            with open(os.path.join(args.sgf, "game-%02d.sgf" % (game + 1)), "w") as f:
                f.write(sgf_record(args.size, args.komi, names, record, score))


def play_between(args, program_color, engines, record=None):
    """play_moves, ending the engines' processes whatever happens."""
    try:
        return play_moves(args, program_color, engines, record)
    finally:
        for engine in engines.values():
            if engine.proc.poll() is None:
                engine.proc.kill()


def play_moves(args, program_color, engines, record=None):
    """Plays one game between the engines (by colour); appends each move to
    record, when given, as (colour, point or None, seconds)."""
    board = Board(args.size)
    for engine in engines.values():
        engine.send("boardsize %d" % args.size)
        engine.send("komi %s" % args.komi)
    color, passes, moves = BLACK, 0, 0
    times = []
    while passes < 2 and moves < args.max_moves:
        name = "black" if color == BLACK else "white"
        start = time.time()
        answer = engines[color].send("genmove_" + name)
        seconds = time.time() - start
        if color == program_color:
            times.append(seconds)
        p = parse_vertex(answer, args.size)
        if not board.play(p, color):
            raise RuntimeError("illegal move %s by the %s player" % (answer, name))
        engines[other(color)].send("%s %s" % (name, vertex(p, args.size)))
        if record is not None:
            record.append((color, p, seconds))
        passes = passes + 1 if p is None else 0
        moves += 1
        color = other(color)
    score = parse_score(engines[program_color].send("final_score"))
    for engine in engines.values():
        status = engine.close()
        if status != 0:
            raise RuntimeError("a player exited with status %d" % status)
    program_wins = score != 0 and (score < 0) == (program_color == BLACK)
    return program_color, score, board.area_score(args.komi), moves, program_wins, times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--size", type=int, default=9)
    parser.add_argument("--level", type=int, default=10)
    parser.add_argument("--opponent-level", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--komi", type=float, default=6.5)
    parser.add_argument("--max-moves", type=int, default=0)
    parser.add_argument("--sgf", metavar="DIR",
                        help="keep each game's record as DIR/game-NN.sgf")
    parser.add_argument("--jobs", type=int, default=1, help="games played at once")
    args = parser.parse_args()
    if args.max_moves <= 0:
        args.max_moves = 4 * args.size * args.size
    if args.sgf:
        os.makedirs(args.sgf, exist_ok=True)

    print("level %d against level %d on %dx%d" % (args.level, args.opponent_level, args.size,
                                                  args.size))
    wins, failures, all_times = play_games(args.games, lambda game: play_game(args, game),
                                           args.jobs)
    played = args.games - failures
    print("program won %d of %d games (%.0f%%), %d failed" % (
        wins, args.games, 100.0 * wins / max(played, 1), failures))
    if all_times:
        print("program seconds per move: mean %.3f, max %.3f" % (
            sum(all_times) / len(all_times), max(all_times)))
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
