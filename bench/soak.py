#!/usr/bin/env python3
"""Endurance run: many whole games through GTP, best under the sanitizer
build, checking that nothing goes wrong and that memory stays put.

Usage: soak.py PROGRAM [--games9 N] [--games19 N] [--level9 L] [--level19 L]
                       [--workers W] [--seed S] [--timeout SECONDS]

The 9x9 games and the 19x19 games are each split evenly between games of
the program against itself (two processes, one a colour) and games
against a random legal player (the one of vs_random.py).  A worker keeps
its processes for all of its games and starts each game with boardsize
(which clears the board), so memory that grows from game to game shows in the
resident size it reads from /proc after each game.

A game fails on: an illegal move (checked on our own board), a refused
command, a process that dies or answers nothing for --timeout seconds, a
sanitizer report or an assertion banner on its error stream, or a
final_score the two processes of a self-play game disagree on.
At the end it prints per board size the games played and failed, the
moves, the seconds per move, and each worker's resident size after its
first and its last game; the exit status is 1 when a game failed.
"""
import argparse
import os
import random
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vs_random import BLACK, EMPTY, WHITE, Board, Engine, other, parse_vertex, vertex  # noqa: E402

ERROR_SIGNS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
               "***assertion failure", "You stepped on a bug")


def resident_kb(engine):
    """The process's resident size now (VmRSS) and at its peak (VmHWM)."""
    sizes = {}
    with open("/proc/%d/status" % engine.proc.pid) as f:
        for line in f:
            if line.startswith(("VmRSS:", "VmHWM:")):
                key, value = line.split(":", 1)
                sizes[key] = int(value.split()[0])
    return sizes.get("VmRSS", 0), sizes.get("VmHWM", 0)


def error_stream(engine):
    engine.err.flush()
    engine.err.seek(0)
    return engine.err.read()


def check_error_stream(engine):
    text = error_stream(engine)
    for sign in ERROR_SIGNS:
        if sign in text:
            at = text.index(sign)
            raise RuntimeError("error stream: " + text[max(0, at - 200):at + 800])


class TimedEngine(Engine):
    """A GTP process whose every answer must come within the timeout."""

    def __init__(self, argv, timeout):
        super().__init__(argv)
        self.timeout = timeout

    def send(self, command):
        result, failure = [], []

        def ask():
            try:
                result.append(Engine.send(self, command))
            except Exception as e:  # handed to the caller's thread
                failure.append(e)
        asker = threading.Thread(target=ask, daemon=True)
        asker.start()
        asker.join(self.timeout)
        if asker.is_alive():
            self.proc.kill()
            raise RuntimeError("no answer to '%s' within %d s" % (command, self.timeout))
        if failure:
            raise RuntimeError(str(failure[0]))
        return result[0]


def genmove(engine, color, board, size):
    answer = engine.send("genmove_" + ("black" if color == BLACK else "white"))
    p = parse_vertex(answer, size)
    if not board.play(p, color):
        raise RuntimeError("illegal move %s" % answer)
    return p


def tell(engine, color, p, size):
    engine.send(("black " if color == BLACK else "white ") + vertex(p, size))


def play_one(engines, size, rng, max_moves):
    """One game; engines maps a colour to its process, or to None for the
    random player.  Returns the moves and the program seconds per move."""
    board = Board(size)
    programs = [e for e in dict.fromkeys(engines.values()) if e]
    for engine in programs:
        engine.send("boardsize %d" % size)
        engine.send("komi 6.5")
    color, passes, moves, seconds = BLACK, 0, 0, []
    while passes < 2 and moves < max_moves:
        engine = engines[color]
        if engine:
            start = time.time()
            p = genmove(engine, color, board, size)
            seconds.append(time.time() - start)
        else:
            choices = [q for q in board.points
                       if board.points[q] == EMPTY and not board.is_own_eye(q, color)
                       and board.is_legal(q, color)]
            p = rng.choice(choices) if choices else None
            board.play(p, color)
        for listener in programs:
            if listener is not engine:
                tell(listener, color, p, size)
        passes = passes + 1 if p is None else 0
        moves += 1
        color = other(color)
    scores = {e.send("final_score") for e in programs}
    if len(scores) > 1:
        raise RuntimeError("the two sides score the game differently: %s" % sorted(scores))
    for engine in programs:
        check_error_stream(engine)
    return moves, seconds


class Worker:
    def __init__(self, args, size, level, self_play, games, seed):
        self.args, self.size, self.level = args, size, level
        self.self_play, self.games, self.seed = self_play, games, seed
        self.played = self.failed = self.moves = 0
        self.seconds = []
        self.rss = []          # resident size after each game, kB
        self.peak = 0
        self.failures = []

    def start(self):
        argv = [self.args.program, "--mode", "gtp", "--quiet", "--level", str(self.level),
                "--seed", str(self.seed)]
        count = 2 if self.self_play else 1
        return [TimedEngine(argv, self.args.timeout) for _ in range(count)]

    def run(self):
        rng = random.Random(self.seed)
        engines = self.start()
        for game in range(self.games):
            if self.self_play:
                sides = {BLACK: engines[game % 2], WHITE: engines[1 - game % 2]}
            else:
                sides = {BLACK: engines[0], WHITE: None} if game % 2 == 0 else \
                        {BLACK: None, WHITE: engines[0]}
            try:
                moves, seconds = play_one(sides, self.size, rng, 4 * self.size * self.size)
                self.moves += moves
                self.seconds += seconds
                self.rss.append(max(resident_kb(e)[0] for e in engines))
                self.peak = max([self.peak] + [resident_kb(e)[1] for e in engines])
            except (RuntimeError, OSError) as e:
                self.failed += 1
                self.failures.append("%dx%d %s game %d (seed %d): %s" % (
                    self.size, self.size, "self-play" if self.self_play else "random",
                    game + 1, self.seed, e))
                for engine in engines:
                    engine.proc.kill()
                engines = self.start()
            self.played += 1
        for engine in engines:
            status = engine.close()
            if status != 0:
                self.failed += 1
                self.failures.append("%dx%d: a process ended with status %d" % (
                    self.size, self.size, status))
            try:
                check_error_stream(engine)
            except RuntimeError as e:
                self.failed += 1
                self.failures.append(str(e))


def split(total, parts):
    return [total // parts + (1 if k < total % parts else 0) for k in range(parts)]


def make_workers(args, size, games, level):
    workers = []
    half = [games - games // 2, games // 2]
    per_kind = max(1, args.workers // 2)
    for self_play, count in zip((True, False), half):
        for k, share in enumerate(split(count, per_kind)):
            if share:
                workers.append(Worker(args, size, level, self_play, share,
                                      args.seed + 1000 * size + 100 * self_play + k))
    return workers


def report(size, workers):
    played = sum(w.played for w in workers)
    failed = sum(w.failed for w in workers)
    moves = sum(w.moves for w in workers)
    seconds = [s for w in workers for s in w.seconds]
    print("%dx%d: %d games, %d failed, %d moves, program %.3f s per move (max %.3f)" % (
        size, size, played, failed, moves, sum(seconds) / max(len(seconds), 1),
        max(seconds or [0])))
    for w in workers:
        if w.rss:
            print("  %-9s worker of %3d games: resident %d kB after the first game, %d kB after "
                  "the last, peak %d kB" % ("self-play" if w.self_play else "random", w.played,
                                             w.rss[0], w.rss[-1], w.peak))
    for w in workers:
        for failure in w.failures:
            print("  FAILED " + failure)
    return failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--games9", type=int, default=200)
    parser.add_argument("--games19", type=int, default=20)
    parser.add_argument("--level9", type=int, default=10)
    parser.add_argument("--level19", type=int, default=10)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=int, default=600)
    args = parser.parse_args()
    start = time.time()
    groups = [(9, make_workers(args, 9, args.games9, args.level9)),
              (19, make_workers(args, 19, args.games19, args.level19))]
    threads = [threading.Thread(target=w.run) for _, ws in groups for w in ws]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    failed = sum(report(size, ws) for size, ws in groups if ws)
    print("soak: %.0f s, %s" % (time.time() - start, "no failure" if not failed
                                  else "%d failures" % failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
