#!/usr/bin/env python3
"""The ASCII terminal mode and its brelk variant in a real terminal: the
program runs in a tmux pane, the test types at its prompt and compares the
screen with the expected one."""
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

EMPTY_9X9 = """\
    White has captured 0 pieces
    Black has captured 0 pieces

    A B C D E F G H J
  9 . . . . . . . . . 9
  8 . . . . . . . . . 8
  7 . . + . . . + . . 7
  6 . . . . . . . . . 6
  5 . . . . + . . . . 5
  4 . . . . . . . . . 4
  3 . . + . . . + . . 3
  2 . . . . . . . . . 2
  1 . . . . . . . . . 1
    A B C D E F G H J

Black(1):"""

# After "force d4": the person's stone, drawn as the last move.
FORCED_D4 = """\
    White has captured 0 pieces
    Black has captured 0 pieces

    A B C D E F G H J
  9 . . . . . . . . . 9
  8 . . . . . . . . . 8
  7 . . + . . . + . . 7
  6 . . . . . . . . . 6
  5 . . . . + . . . . 5
  4 . . .(X). . . . . 4
  3 . . + . . . + . . 3
  2 . . . . . . . . . 2
  1 . . . . . . . . . 1
    A B C D E F G H J
"""

# A last move in the last column: the row number follows without a blank.
LAST_COLUMN_5X5 = """\
    A B C D E
  5 . . . . . 5
  4 . + . + . 4
  3 . . + . . 3
  2 . + . +(X)2
  1 . . . . . 1
    A B C D E
"""

END_DIALOG = """
If you disagree, we may count the game together.
You may optionally save the game as an SGF file.

Type "save <filename>" to save,
     "count" to recount,
     "quit" to quit
 or  "game " to play again
"""


class Terminal:
    """One program in a tmux pane of its own server."""
    started = 0

    def __init__(self, args, cwd):
        Terminal.started += 1
        self.socket = "qv-test-%d-%d" % (os.getpid(), Terminal.started)
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", "100", "-y", "50", "-c", cwd)
        self.tmux("set-option", "-g", "remain-on-exit", "on")
        self.tmux("set-option", "-g", "history-limit", "50000")
        # The shell around the program keeps its exit status in a file.
        self.status_file = os.path.join(cwd, ".status-%d" % Terminal.started)
        program = " ".join(shlex.quote(a) for a in [PROGRAM, "--quiet"] + args)
        command = "%s; echo $? > %s" % (program, shlex.quote(self.status_file))
        self.tmux("respawn-pane", "-k", "-c", cwd, command)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), check=True,
                              capture_output=True, text=True).stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)

    def screen(self):
        """Everything the pane has shown, with trailing blanks removed."""
        text = self.tmux("capture-pane", "-p", "-J", "-S", "-")
        return "\n".join(line.rstrip() for line in text.split("\n"))

    def type(self, line):
        self.tmux("send-keys", "-l", line)
        self.tmux("send-keys", "Enter")

    def wait_for(self, text, count=1, timeout=20):
        """Waits until `text` has appeared `count` times; returns the screen."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            if screen.count(text) >= count:
                return screen
            if time.monotonic() > deadline:
                raise AssertionError("no %r (x%d) within %gs; screen:\n%s"
                                     % (text, count, timeout, screen))
            time.sleep(0.05)

    def exit_status(self, timeout=30):
        """The program's exit status, once it has ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(self.status_file):
                with open(self.status_file) as f:
                    text = f.read()
                if text.endswith("\n"):
                    return int(text)
            time.sleep(0.05)
        raise AssertionError("the program did not end; screen:\n" + self.screen())


def prompt_screen(screen, prompt):
    """The text from the last board before the last `prompt` up to it."""
    end = screen.rindex(prompt) + len(prompt)
    start = screen.rindex("    White has captured", 0, end)
    return screen[start:end]


class AsciiMode(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="qv-ascii-")
        self.terminals = []

    def tearDown(self):
        for t in self.terminals:
            t.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def start(self, *args):
        t = Terminal(list(args), self.dir)
        self.terminals.append(t)
        return t

    def test_board_prompts_and_the_engine_reply(self):
        t = self.start("--boardsize", "9", "--level", "1", "--seed", "5")
        screen = t.wait_for("Black(1):")
        self.assertIn("\nBeginning ASCII mode game.\n\nBoard Size:   9\n", screen)
        self.assertIn("Computer player: White\n", screen)
        self.assertEqual(prompt_screen(screen, "Black(1):"), EMPTY_9X9)

        # d4;pass plays D4, the engine answers, then the person passes and
        # the engine answers again.
        t.type("d4;pass")
        screen = t.wait_for("Black(5):")
        self.assertIn("  4 . . .(X). . . . . 4\n", screen)
        self.assertIn("Quorvin is thinking...\n", screen)
        replies = re.findall(r"^white\((\d+)\): ([A-HJ]\d|PASS)$", screen, re.M)
        self.assertEqual([r[0] for r in replies], ["1", "3"])
        board = prompt_screen(screen, "Black(5):")
        # The engine's last move is the one in parentheses.
        last = replies[-1][1]
        if last != "PASS":
            row = int(last[1:])
            line = [l for l in board.split("\n") if l.startswith(" %2d " % row)][0]
            column = "ABCDEFGHJ".index(last[0])
            self.assertEqual(line[3 + 2 * column:6 + 2 * column], "(O)", board)

        t.type("info")
        screen = t.wait_for("Move Number:  4")
        self.assertIn("To Move:      black\n", screen)
        t.type("quit")
        t.wait_for("Thanks! for playing Quorvin.")
        self.assertEqual(t.exit_status(), 0)

    def test_boardsize_command_and_19x19_star_points(self):
        t = self.start("--level", "1")
        screen = t.wait_for("Black(1):")
        board = prompt_screen(screen, "Black(1):").split("\n")
        self.assertEqual(board[3], "   " + "".join(" " + c for c in "ABCDEFGHJKLMNOPQRST"))
        stars = {(r, c) for r in (4, 10, 16) for c in (3, 9, 15)}
        for row in range(19, 0, -1):
            points = "".join(" " + ("+" if (row, c) in stars else ".") for c in range(19))
            self.assertEqual(board[4 + 19 - row], " %2d%s %2d" % (row, points, row))
        t.type("boardsize 9")
        screen = t.wait_for("Black(1):", count=2)
        self.assertEqual(prompt_screen(screen, "Black(1):"), EMPTY_9X9)
        t.type("quit")
        self.assertEqual(t.exit_status(), 0)

    def test_tree_commands_and_toggles(self):
        t = self.start("--boardsize", "9", "--level", "1")
        t.wait_for("Black(1):")
        # Forced moves are played for the side to move without an answer.
        t.type("force d4")
        screen = t.wait_for("White(2):")
        self.assertEqual(prompt_screen(screen, "White(2):"), FORCED_D4 + "\nWhite(2):")
        t.type("force e5;force pass")
        t.wait_for("White(4):")
        t.type("back")
        screen = t.wait_for("Black(3):")
        self.assertIn("  5 . . . .(O). . . . 5\n", prompt_screen(screen, "Black(3):"))
        t.type("goto first")
        t.wait_for("goto 1")
        t.wait_for("Black(1):", count=2)
        t.type("forward")
        screen = t.wait_for("White(2):", count=2)
        self.assertIn("  4 . . .(X). . . . . 4\n", prompt_screen(screen, "White(2):"))
        # The pass taken back is still in the tree.
        t.type("goto last")
        t.wait_for("goto 9999")
        t.wait_for("White(4):", count=2)
        t.type("forward")
        t.wait_for("End of game tree.")
        # The board before each prompt can be turned off; display draws it.
        t.type("showboard")
        screen = t.wait_for("White(4):", count=4)
        self.assertTrue(screen.rstrip().endswith("White(4): showboard\nWhite(4):"), screen)
        t.type("display")
        screen = t.wait_for("White(4):", count=5)
        self.assertTrue(screen.rstrip().endswith("    A B C D E F G H J\n\nWhite(4):"), screen)
        t.type("undo;undo;undo;undo")
        t.wait_for("Beginning of game.")
        t.type("end")
        t.wait_for("Thanks! for playing Quorvin.")
        self.assertEqual(t.exit_status(), 0)

    def test_bad_commands_and_values_get_their_messages(self):
        t = self.start("--boardsize", "9", "--level", "1")
        t.wait_for("Black(1):")
        cases = [
            ("I5", "Invalid command: I5"),
            ("cou", "Invalid command: cou"),
            ("game", "Invalid command: game"),
            ("level", "Invalid command syntax!"),
            ("level;info", "Invalid command syntax!"),
            ("hurry x", "Invalid command syntax!"),
            ("level 99", "Set level to 12"),
            ("hurry -200", "Set hurry to -200"),
            ("save", "Please specify filename"),
            ("save no/such/dir/a.sgf", "Can not open no/such/dir/a.sgf"),
            ("capture", "invalid point!"),
            ("defend e5", "invalid point!"),
            ("force", "Illegal forced move:  -1"),
            ("z9", "Invalid move: z9"),
            ("d99999999999", "Invalid move: d99999999999"),
            ("goto 99999999999", "goto 2147483647"),
            ("boardsize 2", "Invalid board size: 2"),
            ("handicap 10", "Invalid handicap: 10"),
            ("play -1", "Invalid number of moves specified: -1"),
            ("komi 0.5", "Set Komi to 0.5"),
        ]
        for count, (line, message) in enumerate(cases, 1):
            t.type(line)
            t.wait_for(message, count=sum(1 for l, m in cases[:count] if m == message))
        screen = t.screen()
        self.assertNotIn("You may resume the game", screen)
        self.assertIn("Could not save the game in no/such/dir/a.sgf", screen)
        t.type("force d4")
        t.wait_for("White(2):")
        t.type("handicap 2")
        t.wait_for("Handicap can be modified on move 1 only!")
        t.type("quit")
        self.assertEqual(t.exit_status(), 0)

    def test_save_and_quit_on_one_line(self):
        t = self.start("--boardsize", "9", "--level", "1", "--seed", "7")
        t.wait_for("Black(1):")
        t.type("e5")
        t.wait_for("Black(3):")
        # "comm" is the comment command; the comment goes to the last move.
        t.type("comm")
        t.wait_for("Enter comment. Press ENTER when ready.")
        t.type("a reply to E5")
        t.wait_for("Black(3):", count=2)
        t.type("save a.sgf;quit")
        t.wait_for("You may resume the game with -l [filename] --mode ascii")
        self.assertEqual(t.exit_status(), 0)
        with open(os.path.join(self.dir, "a.sgf")) as f:
            record = f.read()
        self.assertIn("SZ[9]", record)
        self.assertIn("B[ee]", record)
        self.assertRegex(record, r"W\[[a-i][a-i]\]C\[a reply to E5\]")
        self.assertIn("GN[Quorvin", record)
        self.assertNotIn("RE[", record)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "a.sg")))

    def test_end_of_game_dialog_and_counting(self):
        t = self.start("--boardsize", "5", "--level", "1")
        t.wait_for("Black(1):")
        t.type("force e2")
        t.wait_for("White(2):")
        screen = t.screen()
        self.assertIn(LAST_COLUMN_5X5, screen)
        t.type("force pass;force pass")
        screen = t.wait_for('"game " to play again')
        self.assertRegex(screen, r"Result: [BW]\+\d+\.\d" + re.escape(END_DIALOG))
        t.type("count")
        screen = t.wait_for("to toggle its state or \"done\".")
        self.assertIn("\nGame over. Let's count!.\n", screen)
        self.assertIn("Dead stones are marked with small letters (x,o).", screen)
        # Entering the stone toggles its state, drawn by the letter's case.
        row2 = r"^  2 \. \+ \. \+\(([xX])\)2$"
        before = re.findall(row2, screen[screen.index("Game over"):], re.M)
        self.assertEqual(len(before), 1, screen)
        t.type("e2")
        screen = t.wait_for("to toggle its state or \"done\".", count=2)
        after = re.findall(row2, screen[screen.index("Game over"):], re.M)
        self.assertEqual(after, [before[0], before[0].swapcase()], screen)
        t.type("done")
        t.wait_for('"game " to play again', count=2)
        # The forced moves gave the engine Black, so it opens the new game.
        t.type("game")
        t.wait_for("Beginning ASCII mode game.", count=2)
        t.wait_for("White(2):", count=2)
        t.type("quit")
        t.wait_for("Thanks! for playing Quorvin.")
        self.assertEqual(t.exit_status(), 0)

    def test_dead_stones_of_the_aftermath_are_marked_for_the_count(self):
        # 5x5: Black's column B against White's columns C and D3, a dead
        # white stone at A3; komi 0: White wins by 3 by territory.
        t = self.start("--boardsize", "5", "--level", "1", "--komi", "0")
        t.wait_for("Black(1):")
        for moves in (("b1", "c1", "b2", "c2", "b3", "c3"), ("b4", "c4", "b5", "c5"),
                      ("pass", "d3", "pass", "a3", "pass", "pass")):
            t.type(";".join("force " + m for m in moves))
        screen = t.wait_for('"game " to play again')
        self.assertIn("Result: W+3.0", screen)
        t.type("count")
        screen = t.wait_for("to toggle its state or \"done\".")
        counted = screen[screen.index("Game over"):]
        # A3, the last move, is drawn in brackets.
        self.assertRegex(counted, r"(?m)^  3\(o\)X O O \. 3$")
        self.assertRegex(counted, r"(?m)^  2 \. X O \+ \. 2$")
        t.type("done")
        screen = t.wait_for('"game " to play again', count=2)
        self.assertEqual(screen.count("Result: W+3.0"), 2, screen)
        t.type("quit")
        self.assertEqual(t.exit_status(), 0)

    def test_end_of_input_opens_the_dialog_and_ends(self):
        t = self.start("--boardsize", "9", "--level", "1")
        t.wait_for("Black(1):")
        t.tmux("send-keys", "C-d")
        screen = t.wait_for("Thanks for playing Quorvin.")
        self.assertIn(END_DIALOG, screen)
        self.assertNotIn("Result:", screen)
        self.assertEqual(t.exit_status(), 0)

    def test_brelk_marks_each_board(self):
        t = self.start("--mode", "brelk", "--boardsize", "9", "--level", "1", "--seed", "5")
        screen = t.wait_for("Black(1):")
        self.assertEqual(screen.count("BRELK1"), 1)
        self.assertIn("\nBRELK1\n    A B C D E F G H J\n", screen)
        t.type("e5")
        screen = t.wait_for("Black(3):")
        # No board and no thinking message after the person's move.
        self.assertNotIn("Quorvin is thinking...", screen)
        self.assertNotIn("(X)", screen)
        self.assertEqual(screen.count("BRELK1"), 2)
        t.type("quit")
        self.assertEqual(t.exit_status(), 0)

    def test_loaded_game_continues_at_its_end(self):
        game = os.path.join(os.path.dirname(__file__), "..", "sgf", "replay", "game9.sgf")
        t = self.start("-l", os.path.abspath(game), "--mode", "ascii", "--color", "white",
                       "--level", "1")
        screen = t.wait_for("White(28):")
        self.assertIn("Move Number:  26", screen)
        self.assertIn("Computer player: Black", screen)
        self.assertRegex(screen, r"black\(26\): ([A-HJ]\d|PASS)\n")
        t.type("resign")
        t.wait_for("\nQuorvin wins by resignation.\nThanks! for playing Quorvin.\n")
        self.assertEqual(t.exit_status(), 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if not shutil.which("tmux"):
        sys.stderr.write("tmux is not installed\n")
        sys.exit(1)
    unittest.main()
