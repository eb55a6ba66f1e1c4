#!/usr/bin/env python3
"""Full 9x9 games over GMP through a real GMP program: Debian's cgoban in
its headless arena mode, which starts the program for both sides, relays
the moves between them and enforces the rules.  Each side writes its game
record; every record must replay as a legal game.

After a game the program waits for its peer to close the link, and cgoban
waits for its programs before it starts another game, so each game is a
run of cgoban of its own."""
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
CGOBAN = "/usr/games/cgoban"
GAMES = 2


def wait_for_status(path, timeout=30):
    """The exit status a side wrote once its program ended."""
    deadline = time.monotonic() + timeout
    text = ""
    while time.monotonic() < deadline:
        if os.path.exists(path):
            with open(path) as f:
                text = f.read()
            if text.endswith("\n"):
                break
        time.sleep(0.05)
    return text


def keep_on_failure(work):
    """A copy of the games' records and logs, kept where a failure can be
    looked into after the temporary directory is gone."""
    kept = tempfile.mkdtemp(prefix="quorvin-cgoban-")
    shutil.copytree(work, kept, dirs_exist_ok=True)
    sys.stderr.write("the games' records and logs are kept in %s\n" % kept)


class Cgoban(unittest.TestCase):
    def test_games_through_the_arena(self):
        with tempfile.TemporaryDirectory() as work:
            try:
                self.play_and_check(work)
            except BaseException:
                keep_on_failure(work)
                raise

    def play_and_check(self, work):
        # cgoban takes one command for both players; each start gets its
        # own record and error log.
        side = os.path.join(work, "side.sh")
        with open(side, "w") as f:
            f.write("#!/bin/sh\n"
                    "record=$(mktemp %s/game-XXXXXX.sgf)\n"
                    "%s --level 1 --chinese-rules -o \"$record\" 2> \"$record.err\"\n"
                    "echo $? > \"$record.status\"\n"
                    % (work, shlex.quote(PROGRAM)))
        os.chmod(side, 0o755)
        for game in range(GAMES):
            run = subprocess.run([CGOBAN, "-arena.games", "1", "-arena.size", "9",
                                  "-arena.komi", "5.5", "-arena.prog1", side,
                                  "-arena.prog2", side],
                                 cwd=work, capture_output=True, text=True, timeout=60)
            with open(os.path.join(work, "cgoban-%d.log" % game), "w") as f:
                f.write(run.stdout + run.stderr)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        records = sorted(glob.glob(os.path.join(work, "game-*.sgf")))
        self.assertEqual(len(records), 2 * GAMES)
        for record in records:
            # cgoban may end before its programs have seen the link close.
            self.assertEqual(wait_for_status(record + ".status"), "0\n", record)
            with open(record + ".err") as f:
                log = f.read()
            self.assertIn("Game over - waiting for client to shut us down", log, record)
            self.assertNotIn("Error", log, record)
            self.assertNotIn("Sorry", log, record)
            with open(record) as f:
                text = f.read()
            moves = re.findall(r";([BW])\[([a-t]*)\]", text)
            self.assertGreater(len(moves), 10, text)
            # Played out to two passes in a row, the colours alternating.
            self.assertEqual([m[1] for m in moves[-2:]], ["tt", "tt"], text)
            self.assertTrue(all(a[0] != b[0] for a, b in zip(moves, moves[1:])), text)
            # The replay refuses an illegal move with status 1.
            check = subprocess.run([PROGRAM, "--quiet", "-l", record, "--printsgf",
                                    os.path.join(work, "final.sgf")],
                                   capture_output=True, text=True, timeout=60)
            self.assertEqual(check.returncode, 0, check.stderr + text)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if not os.access(CGOBAN, os.X_OK):
        sys.stderr.write("cgoban is needed (tests/install-deps.sh installs it)\n")
        sys.exit(1)
    unittest.main()
