#!/usr/bin/env python3
"""The Monte-Carlo player of bench/vs_mc.py (<build>/bench/mc_player) on a
short GTP transcript: a few moves, a capture that opens a ko, the ko's
retake refused until a move has been played elsewhere, occupied and
suicide points refused, another board size refused, and generated moves
legal on our own board (vs_random.py's).  Skipped when the benchmarks are
not built."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))

from vs_random import BLACK, WHITE, Board, parse_vertex  # noqa: E402

# Each command with the answer it must get: "=" accepted, "?" refused,
# "genmove" a move that must be legal.
TRANSCRIPT = [
    ("name", "= mc_player"),
    ("boardsize 19", "?"),
    ("boardsize 9", "="),
    ("komi 6.5", "="),
    ("black D6", "="), ("white E6", "="),
    ("black C5", "="), ("white F5", "="),
    ("black D4", "="), ("white E4", "="),
    ("black A9", "="), ("white D5", "="),
    ("black E5", "="),            # takes D5: a ko
    ("white D5", "?"),            # the immediate retake
    ("white B1", "="), ("black J9", "="),
    ("white A2", "="),
    ("black A1", "?"),            # suicide
    ("white D5", "="),            # the retake after an exchange elsewhere takes E5
    ("black E5", "?"),            # the ko again
    ("black D5", "?"),            # occupied
    ("7 genmove_black", "genmove"),  # not E5: the ko
    ("genmove_white", "genmove"),
    ("genmove_black", "genmove"),
    ("version", "= 1"),
    ("quit", "="),
]


def answers(player, commands):
    text = "".join(c + "\n" for c in commands)
    proc = subprocess.run([player, "--playouts", "300", "--seed", "3"], input=text,
                          capture_output=True, text=True, timeout=120)
    if proc.returncode != 0:
        raise RuntimeError("mc_player exited with %d: %s" % (proc.returncode, proc.stderr))
    return [a.strip() for a in proc.stdout.split("\n\n") if a.strip()]


def main():
    player = os.path.join(os.environ.get("QV_BUILD_DIR", "build"), "bench", "mc_player")
    if not os.path.exists(player):
        print("SKIP: %s is not built" % player)
        return 0
    replies = answers(player, [c for c, _ in TRANSCRIPT])
    if len(replies) != len(TRANSCRIPT):
        print("FAIL: %d answers to %d commands:\n%s" % (len(replies), len(TRANSCRIPT),
                                                        "\n".join(replies)))
        return 1
    board = Board(9)
    failures = 0
    for (command, expected), reply in zip(TRANSCRIPT, replies):
        words = command.split()
        name = words[1] if words[0].isdigit() else words[0]
        prefix = "=" + words[0] if words[0].isdigit() else "="
        if expected == "genmove":
            color = BLACK if name == "genmove_black" else WHITE
            ok = reply.startswith(prefix + " ") and \
                board.play(parse_vertex(reply.split()[1], 9), color)
        else:
            ok = reply == expected if expected != "?" else reply.startswith("?")
            if ok and name in ("black", "white") and expected == "=":
                ok = board.play(parse_vertex(words[1], 9), BLACK if name == "black" else WHITE)
        if not ok:
            print("FAIL: '%s' answered '%s', expected %s" % (command, reply, expected))
            failures += 1
    print("%d passed, %d failed" % (len(TRANSCRIPT) - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
