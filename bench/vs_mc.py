#!/usr/bin/env python3
"""Play the program against the Monte-Carlo player (bench/mc_player.cpp,
built as <build>/bench/mc_player) on 9x9 over GTP and print the result
table.

Usage: vs_mc.py PROGRAM MC_PLAYER [--games N] [--playouts N] [--level N]
                [--seed N] [--komi K] [--jobs N] [--records DIR]
                [--max-moves N]

The program plays at --level (default 10), the Monte-Carlo player with
--playouts random games per move (default 5000).  The games alternate
colours: the program takes Black in the even games and White in the odd
ones; --jobs games are played at once.  A game ends after two passes in a
row (or after --max-moves moves) and is judged by the program's own
final_score under area rules (--chinese-rules): the Monte-Carlo player
plays for the area count, where a stone thrown into the other side's
territory and taken costs nothing, while under the program's default
territory rules each such stone would count against it.  The table also
shows our count by area (the stones left on the board counted as they
stand), and the games where the two name different winners are listed.
Every move is checked for legality on our own board; an illegal move, a
refused command or a dead process is a failure.  With --records DIR each
finished game is written to DIR/game-NNN-won.sgf or DIR/game-NNN-lost.sgf
(won or lost by the program).  The board, the engine driver and the table
are vs_random.py's, the game itself vs_level.py's.
"""
import argparse
import os
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vs_random import BLACK, WHITE, Engine, other, play_games, score_text  # noqa: E402
from vs_level import play_between, sgf_record, start_engine  # noqa: E402

SIZE = 9


def sign(v):
    return (v > 0) - (v < 0)


class Match:
    """The games of one match: each game's judgements and the Monte-Carlo
    player's seconds per move, gathered from the parallel games."""

    def __init__(self, args):
        self.args = args
        self.lock = threading.Lock()
        self.mc_times = []
        self.disagreements = []

    def play_game(self, game):
        args = self.args
        program_color = BLACK if game % 2 == 0 else WHITE
        mc = Engine([args.mc_player, "--playouts", str(args.playouts),
                     "--seed", str(args.seed + 1000 + game)])
        engines = {program_color: start_engine(args, args.level, args.seed + game,
                                               ["--chinese-rules"]),
                   other(program_color): mc}
        record = []
        result = play_between(args, program_color, engines, record)
        _, score, area, _, won, _ = result
        with self.lock:
            self.mc_times += [s for color, _, s in record if color != program_color]
            if sign(score) != sign(area):
                self.disagreements.append((game + 1, score, area))
        if args.records:
            name = "game-%03d-%s.sgf" % (game + 1, "won" if won else "lost")
            with open(os.path.join(args.records, name), "w") as f:
                names = {program_color: "quorvin level %d" % args.level,
                         other(program_color): "mc_player %d playouts" % args.playouts}
                extra = "RU[Chinese]C[final_score %s, area count %s]" % (score_text(score),
                                                                        score_text(area))
                f.write(sgf_record(SIZE, args.komi, names, record, score, extra))
        return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("mc_player")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--playouts", type=int, default=5000)
    parser.add_argument("--level", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--komi", type=float, default=6.5)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--records", help="a directory for the games' SGF records")
    parser.add_argument("--max-moves", type=int, default=4 * SIZE * SIZE)
    args = parser.parse_args()
    args.size = SIZE
    if args.records:
        os.makedirs(args.records, exist_ok=True)

    print("level %d against mc_player at %d playouts on %dx%d, komi %s" % (
        args.level, args.playouts, SIZE, SIZE, args.komi))
    match = Match(args)
    wins, failures, all_times = play_games(args.games, match.play_game, args.jobs)
    played = args.games - failures
    print("program won %d of %d games (%.0f%%), %d failed" % (
        wins, args.games, 100.0 * wins / max(played, 1), failures))
    for game, score, area in sorted(match.disagreements):
        print("game %d: final_score %s but area count %s" % (
            game, score_text(score), score_text(area)))
    if all_times:
        print("program seconds per move: mean %.3f, max %.3f" % (
            sum(all_times) / len(all_times), max(all_times)))
    if match.mc_times:
        print("mc_player seconds per move: mean %.3f, max %.3f" % (
            sum(match.mc_times) / len(match.mc_times), max(match.mc_times)))
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
