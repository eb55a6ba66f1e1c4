#!/usr/bin/env python3
"""The influence as the program shows it: the maps of GTP's influence and
move_influence read back point by point, the traces of -d 1, the sections
of debug_influence, the print of --debug-influence on the board in use,
and the maps of -m and of the terminal mode."""
import os
import re
import subprocess
import sys
import unittest

PROGRAM = None
COLUMNS = "ABCDEFGHJKLMNOPQRST"


def gtp(commands, *args):
    proc = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet", "--seed", "1"] + list(args),
                          input=commands, capture_output=True, text=True, timeout=300)
    return proc.stdout, proc.stderr


def maps(answer):
    """The white, black and region maps of one influence answer, as rows of
    numbers from the top."""
    out = {}
    key = None
    for line in answer.splitlines():
        line = line.lstrip("=0123456789 ") if line.startswith("=") else line
        m = re.match(r"(white|black|regions):$", line.strip())
        if m:
            key = m.group(1)
            out[key] = []
        elif key and line.strip():
            out[key].append([float(v) for v in line.split()])
    return out


def at(table, vertex, size):
    return table[size - int(vertex[1:])][COLUMNS.index(vertex[0])]


class Maps(unittest.TestCase):
    def test_first_move_in_a_fresh_process_radiates_fully(self):
        out, _ = gtp("boardsize 9\nmove_influence black E5\n")
        m = maps(out.split("\n\n")[1])
        self.assertEqual(at(m["black"], "E5", 9), 100.0)
        self.assertEqual(at(m["white"], "E5", 9), 0.0)
        self.assertEqual(at(m["regions"], "E5", 9), -3)

    def test_stone_in_atari_is_dead_only_with_the_opponent_to_move(self):
        setup = "boardsize 9\nblack E5\nwhite D5\nwhite F5\nwhite E6\n"
        out, _ = gtp(setup + "influence white\ninfluence black\n")
        answers = [a for a in out.split("\n\n") if "white:" in a]
        white_to_analyse, black_to_analyse = maps(answers[0]), maps(answers[1])
        # White's moves are valued with Black to move: the stone lives.
        self.assertEqual(at(white_to_analyse["white"], "E5", 9), 0.0)
        self.assertGreater(at(white_to_analyse["black"], "E5", 9), 0.0)
        # Black's with White to move: the stone is dead, white flows in.
        self.assertGreater(at(black_to_analyse["white"], "E5", 9), 0.0)

    def test_every_region_code_agrees_with_its_values(self):
        moves = "black D4\nwhite F6\nblack C6\nwhite E3\nblack G4\nwhite D7\n"
        out, _ = gtp("boardsize 9\n" + moves + "influence black\ninfluence white\n")
        for answer in [a for a in out.split("\n\n") if "white:" in a]:
            m = maps(answer)
            for i in range(9):
                for j in range(9):
                    w, b, code = m["white"][i][j], m["black"][i][j], m["regions"][i][j]
                    if b > 0 and w == 0:
                        want = -3
                    elif w > 0 and b == 0:
                        want = 3
                    elif b > 7 * w and b > 5 and w < 10:
                        want = -2
                    elif w > 7 * b and w > 5 and b < 10:
                        want = 2
                    elif b > 3 * w and b > 1 and w < 40:
                        want = -1
                    elif w > 3 * b and w > 1 and b < 40:
                        want = 1
                    else:
                        want = 0
                    # The printed values are rounded: only clear cases count.
                    if abs(code) == 3 or want == code:
                        continue
                    self.assertLess(min(abs(w - 7 * b), abs(b - 7 * w), abs(w - 3 * b),
                                        abs(b - 3 * w)), 0.1, (i, j, w, b, code))


class Traces(unittest.TestCase):
    def test_invasion_source_of_a_lone_four_four_stone(self):
        _, err = gtp("black D16\ninfluence black\n", "-d", "1")
        self.assertIn("influence pattern 'Invade1'+0 matched at D16\n", err)
        self.assertIn("  low intensity influence source at C17, strength 3.00, color white\n",
                      err)
        self.assertIn("  black block removed from C17\n", err)
        # With White's moves analysed Black is to move: no source for White.
        _, err = gtp("black D16\ninfluence white\n", "-d", "1")
        self.assertIn("influence pattern 'Invade1'+0 matched at D16\n", err)
        self.assertNotIn("strength 3.00", err)

    def test_debug_influence_prints_its_nine_sections_in_order(self):
        out, err = gtp("boardsize 9\nblack E5\ndebug_influence white\n")
        self.assertTrue(out.endswith("= \n\n"), out)
        headers = ["white attenuation (dragons known):", "black attenuation (dragons known):",
                   "white permeability:", "black permeability:", "white strength:",
                   "black strength:", "white influence (dragons known):",
                   "black influence (dragons known):", "influence regions (dragons known):"]
        found = [line for line in err.splitlines() if line.endswith(":") and line in headers]
        self.assertEqual(found, headers)

    def test_debug_move_influence_prints_the_move_and_refuses_an_illegal_one(self):
        out, err = gtp("boardsize 9\nblack E5\n1 debug_move_influence white D5\n"
                       "2 debug_move_influence white E5\n")
        self.assertIn("=1 \n\n", out)
        self.assertIn("?2 illegal move\n\n", out)
        self.assertIn("black influence (dragons known):", err)
        self.assertNotIn("attenuation", err)

    def test_debug_influence_option_names_the_move_on_the_board_in_use(self):
        _, err = gtp("move_influence black E5\n", "--boardsize", "9", "--debug-influence", "E5")
        self.assertIn("black influence (dragons known):", err)
        self.assertIn("influence regions (dragons known):", err)
        _, err = gtp("boardsize 9\nmove_influence black E4\n", "--debug-influence", "E5")
        self.assertNotIn("influence regions", err)
        # The vertex is read whatever the size; on a board too small it never prints.
        _, err = gtp("boardsize 9\nmove_influence black E5\n", "--debug-influence", "E15")
        self.assertNotIn("influence regions", err)


class Displays(unittest.TestCase):
    def test_moyo_option_prints_the_records_and_the_maps(self):
        _, err = gtp("boardsize 9\nblack E5\ngenmove_white\n", "-m", "0x18")
        self.assertEqual(err.count("influence regions (dragons unknown):\n"), 1, err[:600])
        self.assertEqual(err.count("influence regions (dragons known):\n"), 1, err[:600])
        _, err = gtp("boardsize 9\nwhite E5\ngenmove_black\n", "-m", "1")
        self.assertIn(" 5 w w w w O w w w w 5 \n", err)

    def test_terminal_mode_shows_area_moyo_and_territory(self):
        proc = subprocess.run([PROGRAM, "--mode", "ascii", "--quiet", "--seed", "1", "--boardsize", "9",
                               "--nofusekidb"],
                              input="e5\nshowarea\nshowmoyo\nshowterri\nquit\n",
                              capture_output=True, text=True, timeout=120)
        text = proc.stdout + proc.stderr
        self.assertNotIn("not available", text)
        # Black's centre stone and White's answer in a corner (no opening
        # book, whose answers come close): the three maps draw their rows
        # from a single blank (the board display indents by two), and the
        # area map gives Black a region around E5.
        rows = [line for line in text.splitlines() if re.match(r"^ 5 [wbXO. ]+ 5 ?$", line)]
        self.assertEqual(len(rows), 3, text[-1500:])
        self.assertIn("b X b", rows[0])


def main():
    global PROGRAM
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]], verbosity=1)


if __name__ == "__main__":
    main()
