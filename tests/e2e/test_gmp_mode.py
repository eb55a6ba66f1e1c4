#!/usr/bin/env python3
"""The GMP mode end to end against the scripted peer of tests/gmp_peer.py:
the peer checks every byte the program writes on standard output, so any
text there fails the test.  Covered: the negotiation, the corner moves of a
19x19 board, undo, a handicap game, two passes ending the game while the
program waits for the peer to close, and peer moves or settings the engine
must refuse."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import gmp_peer as G  # noqa: E402

PROGRAM = None


class Game:
    """The program in GMP mode with the peer on its standard streams."""

    def __init__(self, *args):
        self.proc = subprocess.Popen([PROGRAM, "--quiet", "--level", "1"] + list(args),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.peer = G.Peer(self.proc.stdout.fileno(), self.proc.stdin.fileno(), False)

    def negotiate(self, **settings):
        self.peer.negotiate({k: str(v) for k, v in settings.items()})

    def play(self, value):
        """The peer's move (a raw value); returns the program's answer."""
        self.peer.send(G.MOVE, value)
        self.peer.expect(["ack"])
        return self.engine_move()

    def pass_until_the_engine_passes(self):
        """The peer passes, at most once a point of 9x9; whether the
        program passed too."""
        for moves in range(81):
            if self.play(0) == 0:
                return True
        return False

    def engine_move(self):
        packet = self.peer.receive_new()
        seq, ack, cmd, val = G.decode(packet)
        if cmd != G.MOVE:
            raise AssertionError("expected a move, got %s" % G.show(packet))
        self.peer.send(G.ACK, -1)
        return val & 0x1FF

    def close(self):
        """Closes the link; returns the exit status and the error stream."""
        self.proc.stdin.close()
        status = self.proc.wait(timeout=30)
        rest = self.proc.stdout.read()
        err = self.proc.stderr.read().decode()
        # Under a loaded machine the peer may answer a packet after the
        # program has already resent it; the acknowledgement of the copy
        # then arrives stale and the program reports it, as the protocol
        # wants, with this line.  It says nothing about the game.
        err = err.replace("Sequence error.\n", "")
        self.proc.stdout.close()
        self.proc.stderr.close()
        if rest:
            raise AssertionError("bytes after the game: %s" % rest.hex(" "))
        return status, err


def point(value, size):
    """(column from the left, row from the bottom) of a move value."""
    return (value - 1) % size, (value - 1) // size


class GmpMode(unittest.TestCase):
    def test_corners_and_undo_on_19x19(self):
        with tempfile.TemporaryDirectory() as work:
            record = os.path.join(work, "game.sgf")
            run = subprocess.run([sys.executable, os.path.join(HERE, "..", "gmp_peer.py"),
                                  os.path.join(HERE, "..", "gmp", "corners19.peer"), "--",
                                  PROGRAM, "--quiet", "--level", "1", "-t", "-S", "-o", record],
                                 capture_output=True, text=True, timeout=120)
            self.assertEqual(run.returncode, 0, run.stderr)
            # Standard output was all packets; the traces went to the error stream.
            self.assertIn("your move: A1", run.stderr)
            self.assertIn("your move: T19", run.stderr)
            self.assertIn("Quorvin: play_gmp UNDO: already at the beginning of game tree\n",
                          run.stderr)
            with open(record) as f:
                text = f.read()
        self.assertIn("SZ[19]", text)
        self.assertEqual(text.count(";B[as]"), 2)       # A1, before and after the undo
        self.assertEqual(text.count(";B[sa]"), 1)       # T19

    def test_two_passes_end_the_game_and_the_program_waits(self):
        g = Game()
        g.negotiate(size=9, handicap=0, color="black", rules="japanese")
        # The peer passes until the engine passes too.
        self.assertTrue(g.pass_until_the_engine_passes(), "the engine never passed")
        # One more pass from the program, then it waits for the peer.
        g.peer.expect(["move", "pass"])
        g.peer.send(G.ACK, -1)
        self.assertIsNone(g.peer.read_new_packet(1.5))
        self.assertIsNone(g.proc.poll())
        status, err = g.close()
        self.assertEqual(status, 0, err)
        self.assertRegex(err, r"Result: [BW]\+\d+\.\d")

    def test_peer_closing_during_a_resend(self):
        g = Game()
        g.negotiate(size=9, handicap=0, color="black", rules="japanese")
        g.pass_until_the_engine_passes()
        g.peer.expect(["move", "pass"])
        # The final pass goes unacknowledged, so it is resent into a link
        # the peer has already stopped reading.
        g.proc.stdout.close()
        time.sleep(1.5)
        g.proc.stdin.close()
        self.assertEqual(g.proc.wait(timeout=30), 0)
        g.proc.stderr.close()

    def test_handicap_game_white_moves_first(self):
        with tempfile.TemporaryDirectory() as work:
            record = os.path.join(work, "game.sgf")
            g = Game("-o", record)
            g.negotiate(size=9, handicap=2, color="black", rules="japanese")
            # The program is White and moves at once; komi is 0.5.
            first = g.engine_move()
            self.assertNotEqual(first, 0)
            status, err = g.close()
            self.assertEqual(status, 0, err)
            with open(record) as f:
                text = f.read()
        self.assertIn("HA[2]KM[0.5]", text)
        self.assertIn("AB[gc]AB[cg]", text)
        self.assertRegex(text, r"AB\[gc\]AB\[cg\]\n(LB(\[[a-i][a-i]:\d+\])+\n)?(C\[[^]]*\]\n)?;W\[[a-i][a-i]\]")

    def test_refused_peer_moves_end_the_game(self):
        size = 9
        reasons = {"occupied": "the gmp client played on an occupied point",
                   "off the board": "the gmp client's move is not on the board",
                   "far off": "the gmp client's move is not on the board"}
        for name, move in (("occupied", None), ("off the board", 90), ("far off", 511)):
            with self.subTest(name):
                g = Game()
                g.negotiate(size=size, handicap=0, color="black", rules="japanese")
                reply = g.play(1 + 4 + size * 4)               # E5
                value = reply if move is None else move
                g.peer.send(G.MOVE, value)
                g.peer.expect(["ack"])
                g.peer.expect_close()                           # no answer: the game ends
                status, err = g.close()
                self.assertEqual(status, 0, err)
                self.assertIn("Quorvin: %s\nQuorvin: Sorry, error from gmp client\n"
                              % reasons[name], err)
                self.assertNotIn("You stepped on a bug", err)

    def test_settings_the_engine_cannot_hold(self):
        cases = [({"size": 25}, "Board size 25 is not supported."),
                 ({"size": 2}, "Board size 2 is not supported."),
                 ({"size": 9, "handicap": 12}, "Handicap 12 is not supported.")]
        for settings, text in cases:
            with self.subTest(text):
                g = Game()
                negotiation = dict(handicap=0, color="black", rules="japanese")
                negotiation.update(settings)
                g.negotiate(**negotiation)
                status, err = g.close()
                self.assertEqual(status, 1)
                self.assertEqual(err, 'quorvin-gmp: Error "%s" occurred.\n' % text)

    def test_negotiation_failure_ends_with_status_one(self):
        g = Game()
        with self.assertRaises(G.Failure):
            g.negotiate(size=9, handicap=0, color="black", rules="chinese")
        status, err = g.close()
        self.assertEqual(status, 1)
        self.assertEqual(err, 'quorvin-gmp: Error "Rule sets do not agree; I want Japanese, '
                              'he wants Chinese." occurred.\n')


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
