#!/usr/bin/env python3
"""The SGF files the program writes, checked with programs that share no
code with ours.

Usage: test_sgf_output_interop.py PROGRAM   (QV_BUILD_DIR names the build tree)

Random legal games are made with @sabaki/go-board (tests/e2e/sabaki_games.js):
several board sizes, captures and kos, passes written both ways, setup
stones, a handicap without setup stones, PL.  For each game the program
loads the file (-l, sometimes with -L to stop early) and writes its record
(-o) and its final position (--printsgf).  Then:
  - @sabaki/sgf parses every written file, and @sabaki/go-board replays the
    main lines of the game, of our record and of our position file: all
    three end in the same position, and the position file's PL names the
    colour to move;
  - Debian's sgf2dg turns every written file into a diagram without error
    (on the board sizes it draws: odd sizes from 5 up).
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

from sabaki_npm import ensure_packages

HERE = os.path.dirname(os.path.abspath(__file__))
GAMES = 40


def sgf2dg_draws(size):
    """sgf2dg knows the star points of odd board sizes from 5 up only."""
    return size >= 5 and size % 2 == 1


def sgf2dg_problem(path, work):
    """None when sgf2dg converts the file, else its complaint."""
    out = os.path.join(work, "diagram")
    diagram = out + ".ascii"        # the ASCII converter adds its extension
    if os.path.exists(diagram):
        os.remove(diagram)
    try:
        run = subprocess.run(["timeout", "30", "sgf2dg", "-converter", "ASCII",
                              "-i", path, "-o", out], capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return "timed out"
    if run.returncode != 0 or not os.path.exists(diagram) or os.path.getsize(diagram) == 0:
        return "exit status %d: %s" % (run.returncode, run.stderr.decode(errors="replace"))
    return None


def main():
    program = os.path.abspath(sys.argv[1])
    build = os.environ.get("QV_BUILD_DIR") or os.path.dirname(program)
    env = ensure_packages(os.path.join(build, "npm"))
    if not shutil.which("sgf2dg"):
        print("sgf2dg is needed (tests/install-deps.sh installs it)")
        return 1

    work = tempfile.mkdtemp(prefix="qv_output_")
    try:
        script = os.path.join(HERE, "sabaki_games.js")
        subprocess.run(["node", script, "generate", work, "20240607", str(GAMES)],
                       check=True, env=env, timeout=120)
        rng = random.Random(11)
        cases = []      # (game argument for the replay, record, position file)
        for k in range(GAMES):
            game = os.path.join(work, "game%02d.sgf" % k)
            record = os.path.join(work, "record%02d.sgf" % k)
            position = os.path.join(work, "position%02d.sgf" % k)
            args = [program, "--quiet", "-r", "1", "-l", game, "-o", record,
                    "--printsgf", position]
            replay_arg = game
            if k % 3 == 1:
                until = rng.randint(1, 40)
                args += ["-L", str(until)]
                replay_arg = "%s@%d" % (game, until)
            run = subprocess.run(args, capture_output=True, timeout=60)
            if run.returncode != 0:
                print("%s: exit status %d\n%s" % (game, run.returncode, run.stderr.decode()))
                return 1
            cases.append((replay_arg, record, position))

        run = subprocess.run(["node", script, "replay"]
                             + [name for case in cases for name in case],
                             capture_output=True, check=True, env=env, timeout=120)
        boards = json.loads(run.stdout)

        failures = 0
        for game, record, position in cases:
            want = boards[game]
            if "error" in want:
                print("%s: the independent replay fails: %s" % (game, want["error"]))
                failures += 1
                continue
            for name, what in ((record, "record"), (position, "position file")):
                got = boards[name]
                if "error" in got:
                    print("%s: our %s does not replay: %s" % (game, what, got["error"]))
                    failures += 1
                elif got["rows"] != want["rows"]:
                    print("%s: our %s ends in another position:\n%s\n--- expected\n%s"
                          % (game, what, "\n".join(got["rows"]), "\n".join(want["rows"])))
                    failures += 1
            if "error" not in boards[position] and boards[position]["toMove"] != want["toMove"]:
                print("%s: PL says %s is to move, the replay says %s"
                      % (game, boards[position]["toMove"], want["toMove"]))
                failures += 1
            for name in (record, position) if sgf2dg_draws(want["size"]) else ():
                problem = sgf2dg_problem(name, work)
                if problem:
                    print("%s: sgf2dg fails: %s" % (name, problem))
                    failures += 1
            if failures:
                for name in (game.split("@")[0], record, position):
                    with open(name) as f:
                        print("--- %s\n%s" % (name, f.read()))
                return 1
        print("%d games: records and position files replay alike" % len(cases))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
