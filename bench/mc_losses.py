#!/usr/bin/env python3
"""Where the program lost the games of vs_mc.py: read the records that
vs_mc.py --records DIR wrote and, for each lost game, compare the
program's own count (final_score under area rules) at its first pass with
the result, so that a game decided before the program passed is told from
points given away by passing.

Usage: mc_losses.py PROGRAM DIR [--vetoes] [--jobs N]

With --vetoes each of the program's moves up to its first pass is traced
(-l RECORD -L MOVE -t) and every point where an antisuji reason of a
pattern cancels a move that attacks or defends a string is listed, with
the antisuji records matched there and the move the program chooses in
that position now; the table at the end counts the vetoes by record.
"""
import argparse
import collections
import glob
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gtp_session import ask  # noqa: E402
from vs_random import vertex as gtp_vertex  # noqa: E402

PATTERNS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "patterns")


def antisuji_patterns():
    """The names of the pattern records whose action posts an antisuji reason."""
    names = set()
    for path in glob.glob(os.path.join(PATTERNS, "*.pat")):
        for block in re.split(r"^pattern ", open(path).read(), flags=re.M)[1:]:
            if "add_antisuji_move" in block:
                names.add(block.split()[0])
    return names


def vertex(move):
    """An SGF point of 9x9 as a GTP vertex, "pass" for an empty one."""
    if not move:
        return "pass"
    return gtp_vertex((ord(move[1]) - ord("a"), ord(move[0]) - ord("a")), 9)


def read_record(path):
    """The moves, the program's colour and the result of a vs_mc.py record."""
    text = open(path).read()
    moves = [(color, vertex(m)) for color, m in re.findall(r";([BW])\[([a-z]*)\]", text)]
    program = "B" if "quorvin" in re.search(r"PB\[([^\]]*)\]", text).group(1) else "W"
    result = re.search(r"RE\[([^\]]*)\]", text).group(1)
    return moves, program, result


def first_pass(moves, program):
    """The move number of the program's first pass, 0 when it never passed."""
    return next((n + 1 for n, (c, m) in enumerate(moves) if c == program and m == "pass"), 0)


def count_before(program, path, move):
    """The program's final_score of the position before the given move."""
    proc = subprocess.Popen([program, "--mode", "gtp", "--quiet", "--chinese-rules"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    ask(proc, "loadsgf %s %d" % (path, move))
    answer = ask(proc, "final_score").lstrip("= ")
    ask(proc, "quit")
    proc.wait()
    return answer


def vetoes_at(program, path, move, vetoers):
    """The antisuji vetoes of attacking or defending points before a move."""
    trace = subprocess.run([program, "-l", path, "-L", str(move), "--chinese-rules", "-t",
                            "--quiet"], stdin=subprocess.DEVNULL, capture_output=True,
                           text=True).stderr
    chosen = re.findall(r"genmove\(\) recommends (\S+)", trace)
    found = []
    for point in sorted(set(re.findall(r"^Move at (\S+) is an antisuji$", trace, re.M))):
        reasons = sorted(set(re.findall(r"^Move at %s ((?:owl-)?(?:attacks|defends) \S+)"
                                        % point, trace, re.M)))
        if not reasons:
            continue
        patterns = sorted(set(re.findall(r"^pattern '([^']+)'\+\d+ matched at %s$" % point,
                                         trace, re.M)) & vetoers)
        found.append((point, patterns, reasons, chosen[-1] if chosen else "pass"))
    return found


def study(args, path):
    """The lines of one lost game and its vetoes."""
    moves, color, result = read_record(path)
    passed = first_pass(moves, color)
    name = os.path.basename(path)
    if not passed:
        return ["%s %s never passed, result %s" % (name, color, result)], [], None
    count = count_before(args.program, path, passed)
    lines = ["%s %s first pass at move %d of %d: count then %s, result %s" % (
        name, color, passed, len(moves), count, result)]
    vetoes = []
    if args.vetoes:
        for n, (c, _) in enumerate(moves[:passed]):
            if c != color:
                continue
            for point, patterns, reasons, chosen in vetoes_at(args.program, path, n + 1,
                                                              args.vetoers):
                lines.append("  move %d: %s vetoed by [%s] although it %s; chose %s" % (
                    n + 1, point, " ".join(patterns), ", ".join(reasons), chosen))
                vetoes.append(patterns)
    opponent = "W" if color == "B" else "B"
    return lines, vetoes, count.startswith(opponent + "+")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("dir")
    parser.add_argument("--vetoes", action="store_true")
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    args.vetoers = antisuji_patterns()
    paths = sorted(glob.glob(os.path.join(args.dir, "game-*-lost.sgf")))
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        studies = list(pool.map(lambda path: study(args, path), paths))
    by_pattern = collections.Counter()
    decided = 0
    for lines, vetoes, lost_then in studies:
        print("\n".join(lines))
        decided += bool(lost_then)
        for patterns in vetoes:
            by_pattern.update(patterns)
    print("%d of %d lost games were lost by the program's own count at its first pass" % (
        decided, len(paths)))
    for pattern, count in by_pattern.most_common():
        print("%6d  %s" % (count, pattern))
    return 0


if __name__ == "__main__":
    sys.exit(main())
