#!/usr/bin/env python3
"""--decide-string: its answers on the error stream, its errors and exit
status, and the reading trace it writes with -o, checked with an
independent SGF parser (@sabaki/sgf) and Debian's sgf2dg."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from sabaki_npm import ensure_packages

PROGRAM = None
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "sgf", "decide")


def fixture(name):
    return os.path.join(FIXTURES, name)


def run(*args):
    return subprocess.run([PROGRAM, "--quiet"] + list(args), capture_output=True, timeout=120)


class Answers(unittest.TestCase):
    def test_string_in_atari_is_attacked_at_its_liberty(self):
        # The white stone at C6 has one liberty, C5.
        r = run("-l", fixture("atari.sgf"), "--decide-string", "C6")
        self.assertEqual(r.returncode, 0, r.stderr)
        lines = r.stderr.decode().splitlines()
        self.assertRegex(lines[0], r"^C6 can be attacked at C5 \(\d+ variations\)$")
        self.assertRegex(lines[1], r"^C6 can(not)? be defended")

    def test_ladder_and_ko_answers(self):
        r = run("-l", fixture("ladder.sgf"), "--decide-string", "C7")
        self.assertEqual(r.returncode, 0)
        self.assertRegex(r.stderr.decode(), r"C7 can be attacked at C6 \(\d+ variations\)\n")
        r = run("-l", fixture("ko.sgf"), "--decide-string", "C4")
        self.assertRegex(r.stderr.decode(),
                         r"^C4 can be attacked with ko \(good\) at D4 \(\d+ variations\)\n")

    def test_errors_end_with_status_one(self):
        cases = [
            (["--decide-string", "C3"], "quorvin: --decide-string must be used with -l\n"),
            (["-l", fixture("ladder.sgf"), "--decide-string", "A1"],
             "quorvin: --decidestring called on an empty vertex\n"),
            (["-l", fixture("ladder.sgf"), "--decide-string", "I5"],
             "quorvin: --decide-string: strange coordinate \n"),
            (["-l", fixture("ladder.sgf"), "--decide-string", "K5"],
             "quorvin: --decide-string: strange coordinate \n"),
            (["-l", fixture("ladder.sgf"), "--decide-string", "C100"],
             "Invalid board coordinate: C100\n"),
        ]
        for args, message in cases:
            r = run(*args)
            self.assertEqual(r.returncode, 1, args)
            self.assertEqual(r.stderr.decode(), message, args)

    def test_failed_trace_write_is_a_failure(self):
        r = run("-l", fixture("ladder.sgf"), "--decide-string", "C7", "-o", "/nonexistent/t.sgf")
        self.assertEqual(r.returncode, 1)


class Trace(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="qv_decide_")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def trace(self, seed, name="ladder.sgf", vertex="C7"):
        out = os.path.join(self.work, "trace%s.sgf" % seed)
        r = run("-r", str(seed), "-l", fixture(name), "--decide-string", vertex, "-o", out)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(out) as f:
            return out, f.read()

    def test_same_seed_same_file_other_seed_other_hashes_only(self):
        _, a = self.trace(1)
        _, b = self.trace(1)
        _, c = self.trace(2)
        self.assertEqual(a, b)
        self.assertNotEqual(a, c)
        strip = lambda text: re.sub(r"hash [0-9a-f]+", "hash H", text)
        self.assertEqual(strip(a), strip(c))
        self.assertRegex(a, r"\(variation 1, hash [0-9a-f]+\)")
        self.assertIn("attack C7: WIN C6", a)

    def test_trace_reads_back_with_an_independent_parser(self):
        build = os.environ.get("QV_BUILD_DIR") or os.path.dirname(PROGRAM)
        env = ensure_packages(os.path.join(build, "npm"))
        path, text = self.trace(3)
        script = ("const sgf = require('@sabaki/sgf');"
                  "const [root] = sgf.parseFile(process.argv[1]);"
                  "let n = 0, moves = 0; const walk = node => { n++;"
                  " if (node.data.B || node.data.W) moves++;"
                  " node.children.forEach(walk); }; walk(root);"
                  "console.log(JSON.stringify({nodes: n, moves: moves,"
                  " size: root.data.SZ, komi: root.data.KM}));")
        r = subprocess.run(["node", "-e", script, path], capture_output=True, env=env,
                           timeout=60)
        self.assertEqual(r.returncode, 0, r.stderr)
        tree = json.loads(r.stdout)
        self.assertEqual(tree["size"], ["9"])
        self.assertEqual(tree["komi"], ["0.0"])
        self.assertEqual(tree["moves"], text.count(";B[") + text.count(";W["))
        self.assertGreater(tree["moves"], 10)
        if shutil.which("sgf2dg"):
            out = os.path.join(self.work, "diagram")
            d = subprocess.run(["timeout", "60", "sgf2dg", "-converter", "ASCII", "-i", path,
                                "-o", out], capture_output=True, timeout=90)
            self.assertEqual(d.returncode, 0, d.stderr)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    sys.path.insert(0, HERE)
    unittest.main()
