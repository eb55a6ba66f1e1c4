#!/usr/bin/env python3
"""Play the program against a random legal player over GTP and print the
result table.

Usage: vs_random.py PROGRAM [--games N] [--size N] [--level N] [--seed N]
                            [--komi K] [--max-moves N]

The games alternate colours: the program takes Black in the even games and
White in the odd ones.  The random player picks uniformly among its legal
moves that do not fill one of its own eyes and passes when there is none.
A game ends after two passes in a row (or after --max-moves moves) and is
judged by the program's own final_score; the table also shows our count by
area (stones plus empty regions that touch one colour only, komi for
White), which takes every stone left on the board as alive.  Every move of the program is checked for legality on our
own board; an illegal move, a refused command or a dead process is a
failure.  The exit status is 0 when the program won every game.
"""
import argparse
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

EMPTY, BLACK, WHITE = ".", "X", "O"
LETTERS = "ABCDEFGHJKLMNOPQRSTUVWXYZ"


def other(color):
    return WHITE if color == BLACK else BLACK


class Board:
    def __init__(self, size):
        self.size = size
        self.points = {(i, j): EMPTY for i in range(size) for j in range(size)}
        self.ko = None          # the point the ko rule keeps ko_color from
        self.ko_color = None

    def neighbors(self, p):
        i, j = p
        for q in ((i + 1, j), (i, j - 1), (i - 1, j), (i, j + 1)):
            if q in self.points:
                yield q

    def string(self, p):
        color = self.points[p]
        stones, libs, todo = {p}, set(), [p]
        while todo:
            q = todo.pop()
            for r in self.neighbors(q):
                if self.points[r] == EMPTY:
                    libs.add(r)
                elif self.points[r] == color and r not in stones:
                    stones.add(r)
                    todo.append(r)
        return stones, libs

    def play(self, p, color):
        """Plays a move; returns False (and changes nothing) when illegal."""
        if p is None:
            self.ko = None
            return True
        if self.points[p] != EMPTY or (p == self.ko and color == self.ko_color):
            return False
        self.points[p] = color
        captured = set()
        for q in self.neighbors(p):
            if self.points[q] == other(color):
                stones, libs = self.string(q)
                if not libs:
                    captured |= stones
        for q in captured:
            self.points[q] = EMPTY
        stones, libs = self.string(p)
        if not libs:
            self.points[p] = EMPTY
            for q in captured:
                self.points[q] = other(color)
            return False
        self.ko = None
        if len(captured) == 1 and len(stones) == 1 and len(libs) == 1:
            self.ko = next(iter(captured))
            self.ko_color = other(color)
        return True

    def is_legal(self, p, color):
        saved = dict(self.points), self.ko, self.ko_color
        legal = self.play(p, color)
        self.points, self.ko, self.ko_color = saved
        return legal

    def is_own_eye(self, p, color):
        if any(self.points[q] != color for q in self.neighbors(p)):
            return False
        i, j = p
        diagonals = [(i + a, j + b) for a in (-1, 1) for b in (-1, 1)]
        on_board = [q for q in diagonals if q in self.points]
        bad = sum(1 for q in on_board if self.points[q] == other(color))
        return bad == 0 if len(on_board) < 4 else bad <= 1

    def area_score(self, komi):
        """White minus Black by area, komi included."""
        score = {BLACK: 0, WHITE: 0}
        seen = set()
        for p, c in self.points.items():
            if c != EMPTY:
                score[c] += 1
            elif p not in seen:
                region, border, todo = {p}, set(), [p]
                while todo:
                    q = todo.pop()
                    for r in self.neighbors(q):
                        if self.points[r] == EMPTY and r not in region:
                            region.add(r)
                            todo.append(r)
                        elif self.points[r] != EMPTY:
                            border.add(self.points[r])
                seen |= region
                if len(border) == 1:
                    score[border.pop()] += len(region)
        return score[WHITE] - score[BLACK] + komi


def vertex(p, size):
    if p is None:
        return "pass"
    i, j = p
    return "%s%d" % (LETTERS[j], size - i)


def parse_vertex(text, size):
    text = text.strip().upper()
    if text == "PASS":
        return None
    j = LETTERS.index(text[0])
    i = size - int(text[1:])
    return (i, j)


class Engine:
    def __init__(self, argv):
        self.err = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.err, text=True)
        self.commands = []

    def transcript(self):
        """The commands sent so far and the tail of the error stream."""
        self.err.seek(0)
        tail = self.err.read()[-2000:]
        return "\n".join(self.commands) + "\n--- error stream ---\n" + tail

    def send(self, command):
        self.commands.append(command)
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("program ended during '%s'" % command)
            if line == "\n" and lines:
                break
            if line != "\n":
                lines.append(line.rstrip("\n"))
        answer = "\n".join(lines)
        if not answer.startswith("="):
            raise RuntimeError("'%s' refused: %s" % (command, answer))
        return answer[1:].strip()

    def close(self):
        try:
            self.send("quit")
        except (RuntimeError, BrokenPipeError):
            pass
        self.proc.wait(timeout=30)
        return self.proc.returncode


def parse_score(text):
    """A final_score answer ("W+3.5", "B+0.5", "0") as white minus black."""
    if text == "0":
        return 0.0
    value = float(text[2:])
    return value if text.startswith("W+") else -value


def score_text(v):
    """A score as white minus black in the table's form."""
    return ("W+%.1f" % v) if v > 0 else ("B+%.1f" % -v) if v < 0 else "0"


def play_game(args, game, rng):
    engine = Engine([args.program, "--mode", "gtp", "--quiet", "--level", str(args.level),
                     "--seed", str(args.seed + game)])
    try:
        return play_moves(args, game, rng, engine)
    except RuntimeError as e:
        if args.transcripts:
            print(engine.transcript())
        engine.proc.kill()
        raise e


def play_moves(args, game, rng, engine):
    program_color = BLACK if game % 2 == 0 else WHITE
    board = Board(args.size)
    engine.send("boardsize %d" % args.size)
    engine.send("komi %s" % args.komi)
    color, passes, moves = BLACK, 0, 0
    times = []
    while passes < 2 and moves < args.max_moves:
        if color == program_color:
            start = time.time()
            answer = engine.send("genmove_" + ("black" if color == BLACK else "white"))
            times.append(time.time() - start)
            p = parse_vertex(answer, args.size)
            if not board.play(p, color):
                raise RuntimeError("illegal move %s by the program" % answer)
        else:
            choices = [p for p in board.points
                       if board.points[p] == EMPTY and not board.is_own_eye(p, color)
                       and board.is_legal(p, color)]
            p = rng.choice(choices) if choices else None
            board.play(p, color)
            engine.send(("black " if color == BLACK else "white ") + vertex(p, args.size))
        passes = passes + 1 if p is None else 0
        moves += 1
        color = other(color)
    score = parse_score(engine.send("final_score"))
    status = engine.close()
    if status != 0:
        raise RuntimeError("program exited with status %d" % status)
    program_wins = score != 0 and (score < 0) == (program_color == BLACK)
    return program_color, score, board.area_score(args.komi), moves, program_wins, times


def play_games(games, play, jobs=1):
    """Plays the games by play(game) -> (program colour, score, area count,
    moves, won, seconds of each program move), jobs of them at once,
    printing the result table in the games' order; returns the wins, the
    failed games and all the seconds."""
    def attempt(game):
        try:
            return play(game)
        except RuntimeError as e:
            return e

    print("game  program  moves  result    program  area count  s/move(max)")
    wins, failures, all_times = 0, 0, []
    with ThreadPoolExecutor(max(jobs, 1)) as pool:
        for game, result in enumerate(pool.map(attempt, range(games))):
            if isinstance(result, RuntimeError):
                failures += 1
                print("%4d  FAILED: %s" % (game + 1, result))
                continue
            color, score, area, moves, won, times = result
            all_times += times
            wins += won
            print("%4d  %-7s  %5d  %-8s  %-7s  %-10s  %.3f (%.3f)" % (
                game + 1, "black" if color == BLACK else "white", moves, score_text(score),
                "wins" if won else "LOSES", score_text(area), sum(times) / max(len(times), 1),
                max(times or [0])))
            sys.stdout.flush()
    return wins, failures, all_times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--size", type=int, default=9)
    parser.add_argument("--level", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--komi", type=float, default=6.5)
    parser.add_argument("--max-moves", type=int, default=0)
    parser.add_argument("--transcripts", action="store_true",
                        help="print the commands of a failed game and its error stream")
    args = parser.parse_args()
    if args.max_moves <= 0:
        args.max_moves = 4 * args.size * args.size

    rng = random.Random(args.seed)
    wins, failures, all_times = play_games(args.games, lambda game: play_game(args, game, rng))
    print("program won %d of %d games, %d failed" % (wins, args.games, failures))
    if all_times:
        print("program seconds per move: mean %.3f, max %.3f" % (
            sum(all_times) / len(all_times), max(all_times)))
    return 0 if wins == args.games else 1


if __name__ == "__main__":
    sys.exit(main())
