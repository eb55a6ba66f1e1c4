#!/usr/bin/env python3
"""Scoring of played games through GTP.

Games end: two programs (seeded differently) play 9x9 games against each
other to two passes, and both count the end the same through final_score.

Properties, on every position the games went through (every few moves)
and under both rule sets: the six final_status_list answers are disjoint
and cover the board, a line of stones is one whole string, final_status
names the list that holds the point, final_score asked twice answers the
same and the second time from the cache (no trial move played), and where
no point is dame a count from the lists equals final_score.

Usage: test_final_scoring.py PROGRAM"""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gtp_session import GtpSession  # noqa: E402

PROGRAM = None
LETTERS = "ABCDEFGHJKLMNOPQRSTUVWXYZ"
STATUSES = ["alive", "dead", "seki", "white_territory", "black_territory", "dame"]
KOMI = 6.5
SIZE = 9


def vertices(size):
    return ["%s%d" % (LETTERS[j], size - i) for i in range(size) for j in range(size)]


def neighbours(v, size):
    j, i = LETTERS.index(v[0]), size - int(v[1:])
    for a, b in ((i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1)):
        if 0 <= a < size and 0 <= b < size:
            yield "%s%d" % (LETTERS[b], size - a)


def string_of(session, v, size):
    colour = session.send("color %s" % v)
    stones, todo = {v}, [v]
    while todo:
        for w in neighbours(todo.pop(), size):
            if w not in stones and session.send("color %s" % w) == colour:
                stones.add(w)
                todo.append(w)
    return stones


def score_value(text):
    if text == "0":
        return 0.0
    return float(text[2:]) if text.startswith("W+") else -float(text[2:])


def play_game(seed, size=SIZE, level=1, max_moves=200):
    """The moves of one game of two programs to two passes."""
    players = {c: GtpSession(PROGRAM, ["--level", str(level), "--seed", str(seed + k)])
               for k, c in enumerate(("black", "white"))}
    moves = []
    try:
        for s in players.values():
            s.send("boardsize %d" % size)
            s.send("komi %s" % KOMI)
        colour, passes = "black", 0
        while passes < 2 and len(moves) < max_moves:
            other = "white" if colour == "black" else "black"
            move = players[colour].send("genmove_%s" % colour)
            players[other].send("%s %s" % (colour, move))
            moves.append((colour, move))
            passes = passes + 1 if move.upper() == "PASS" else 0
            colour = other
        scores = [s.send("final_score") for s in players.values()]
    finally:
        for s in players.values():
            s.close()
    return moves, scores


class GamesEnd(unittest.TestCase):
    def test_two_programs_agree_on_the_score(self):
        for seed in (1, 11):
            with self.subTest(seed=seed):
                moves, scores = play_game(seed)
                self.assertEqual([m for _, m in moves[-2:]], ["PASS", "PASS"], moves)
                self.assertEqual(scores[0], scores[1], moves)


class Properties(unittest.TestCase):
    def check_position(self, session, size, where):
        lists = {}
        for status in STATUSES:
            lines = session.send("final_status_list %s" % status).split("\n")
            lists[status] = [line.split() for line in lines if line.split()]
        owner = {}
        for status, lines in lists.items():
            for line in lines:
                for v in line:
                    self.assertNotIn(v, owner, "%s: %s in two lists" % (where, v))
                    owner[v] = status
                stones = [v for v in line if session.send("color %s" % v) != "empty"]
                if stones:
                    self.assertEqual(set(line), string_of(session, line[0], size),
                                     "%s: %s line %s" % (where, status, line))
        self.assertEqual(set(owner), set(vertices(size)), where)
        for v in vertices(size):
            self.assertEqual(session.send("final_status %s" % v), owner[v], "%s: %s" % (where, v))

        first = session.send("final_score 5")
        session.send("reset_trymove_counter")
        self.assertEqual(session.send("final_score 5"), first, where)
        self.assertEqual(session.send("get_trymove_counter"), "0", where)
        return lists, score_value(session.send("final_score"))

    def recount(self, session, lists, chinese):
        """White minus black from the lists, the captures and komi."""
        colour = {v: session.send("color %s" % v) for v in vertices(SIZE)}
        points = {"white": 0, "black": 0}
        for status, owner in (("white_territory", "white"), ("black_territory", "black")):
            points[owner] += sum(len(line) for line in lists[status])
        for line in lists["dead"]:
            loser = colour[line[0]]
            winner = "white" if loser == "black" else "black"
            points[winner] += len(line) * (1 if chinese else 2)
        if chinese:
            for status in ("alive", "seki"):
                for line in lists[status]:
                    points[colour[line[0]]] += len(line)
        else:
            points["white"] += int(session.send("captures white"))
            points["black"] += int(session.send("captures black"))
        return points["white"] - points["black"] + KOMI

    def test_lists_statuses_cache_and_recount(self):
        moves, _ = play_game(21)
        for options, chinese in (([], False), (["--chinese-rules"], True)):
            session = GtpSession(PROGRAM, ["--level", "1"] + options)
            try:
                session.send("boardsize %d" % SIZE)
                session.send("komi %s" % KOMI)
                for k, (colour, move) in enumerate(moves):
                    session.send("%s %s" % (colour, move))
                    if k % 12 != 11 and k != len(moves) - 1:
                        continue
                    where = "move %d %s" % (k + 1, "area" if chinese else "territory")
                    lists, score = self.check_position(session, SIZE, where)
                    if not lists["dame"]:
                        self.assertEqual(self.recount(session, lists, chinese), score, where)
            finally:
                session.close()


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
