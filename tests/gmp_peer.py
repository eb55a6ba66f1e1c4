#!/usr/bin/env python3
"""A scripted Go Modem Protocol peer for the tests.

Usage:
  gmp_peer.py [-v] SCRIPT              speak GMP on standard input and output
  gmp_peer.py [-v] SCRIPT -- CMD ...   start CMD and speak GMP on its standard
                                       input and output; CMD must exit with 0

The peer keeps its own sequence bits and checks every packet the other side
sends: header below 4, bit 7 set in the later bytes, the checksum, bit 3 of
the command byte clear, every ACK carrying the value -1 (bytes 87 FF) and
acknowledging the peer's last command, and a repeated command (same sequence
bit) being the same command with the same value.  Messages go to the error
stream; the exit status is 0 when the whole script ran as written.

Script lines ('#' starts a comment):
  expect HH HH HH HH        the next packet is exactly these bytes
  expect CMD [VALUE]        the next packet is this command (and value)
  send CMD [VALUE]          send a command with the peer's sequence bits
  ack | respond V | undo N  short for send ack / send respond V / send undo N
  play VERTEX|pass          send a move, then expect its ACK
  bad CMD [VALUE]           send a command with a wrong checksum
  resend                    send the last command packet again, unchanged
  raw HH ...                write bytes as they are
  silence SECONDS           nothing new may arrive for this long
  wait SECONDS              sleep
  timeout SECONDS           how long an expect waits (10 at start)
  size N | color black|white   the game the moves belong to (19, no colour)
  negotiate [size=N] [handicap=H] [color=black|white] [rules=japanese|chinese]
                            answer the other side's RESET and queries until it
                            acknowledges the peer's answer to COLOR
  expect-close              the other side closes the link
CMD is ack, deny, reset, query, respond, move or undo (or a number 0-7).
VALUE is a number, a query name for query (rules, size, handicap, color,
...) or a vertex such as D4 or pass for move.
"""
import os
import select
import shlex
import subprocess
import sys
import time

COMMANDS = {"ack": 0, "deny": 1, "reset": 2, "query": 3, "respond": 4,
            "move": 5, "undo": 6}
COMMAND_NAMES = {v: k for k, v in COMMANDS.items()}
QUERIES = {"game": 0, "buffer": 1, "protocol": 2, "stones": 3, "btime": 4,
           "wtime": 5, "charset": 6, "rules": 7, "handicap": 8, "size": 9,
           "timelimit": 10, "color": 11, "who": 12}
ACK, RESET, QUERY, RESPOND, MOVE = 0, 2, 3, 4, 5
COLUMNS = "ABCDEFGHJKLMNOPQRSTUV"


class Failure(Exception):
    pass


def checksum(b0, b2, b3):
    return ((b0 + b2 + b3) & 0x7F) | 0x80


def build(seq, ack, cmd, val):
    b0 = ack * 2 + seq
    b2 = 0x80 | cmd << 4 | ((val >> 7) & 7)
    b3 = 0x80 | (val & 0x7F)
    return bytes([b0, checksum(b0, b2, b3), b2, b3])


def decode(packet):
    """(seq, ack, command, value) of a packet."""
    return (packet[0] & 1, (packet[0] >> 1) & 1, (packet[2] >> 4) & 7,
            ((packet[2] & 7) << 7) | (packet[3] & 0x7F))


def show(packet):
    seq, ack, cmd, val = decode(packet)
    return "%s (%s %d, seq %d ack %d)" % (
        packet.hex(" "), COMMAND_NAMES.get(cmd, "?"), val, seq, ack)


class Peer:
    def __init__(self, rfd, wfd, verbose):
        self.rfd, self.wfd, self.verbose = rfd, wfd, verbose
        self.my_seq = 0          # our own sequence bit
        self.his_seq = 0         # the other side's, as last seen
        self.last_sent = None    # our last command packet (for resend)
        self.last_cmd = None     # (command, value) last received from the other side
        self.pending = b""
        self.repeat = False      # the last packet received repeated a command
        self.timeout = 10.0
        self.size = 19
        self.color = None        # "black", "white" or None (moves carry no check)

    def log(self, text):
        if self.verbose:
            sys.stderr.write("gmp_peer: %s\n" % text)

    # -- the wire ---------------------------------------------------------
    def write(self, data):
        self.log("send %s" % data.hex(" "))
        while data:
            data = data[os.write(self.wfd, data):]

    def send(self, cmd, val, corrupt=False):
        if cmd != ACK:
            self.my_seq ^= 1
        packet = build(self.my_seq, self.his_seq, cmd, val)
        if cmd != ACK:
            self.last_sent = packet
        if corrupt:
            packet = bytes([packet[0], packet[1] ^ 0x01, packet[2], packet[3]])
        self.write(packet)

    def read_packet(self, timeout):
        """The next four bytes, or None when nothing came within timeout."""
        deadline = time.monotonic() + timeout
        while len(self.pending) < 4:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.rfd], [], [], left)[0]:
                return None
            chunk = os.read(self.rfd, 64)
            if not chunk:
                raise Failure("the other side closed the link")
            self.pending += chunk
        packet, self.pending = self.pending[:4], self.pending[4:]
        self.log("received %s" % show(packet))
        self.check(packet)
        return packet

    def receive(self):
        packet = self.read_packet(self.timeout)
        if packet is None:
            raise Failure("no packet within %g seconds" % self.timeout)
        return packet

    def receive_new(self, wanted=None):
        """The next packet that is not a resent copy of a command already
        acknowledged, unless the copy is the command `wanted`.  Under a
        loaded machine our acknowledgement can reach the other side after
        it has resent its command; check() made sure the copy is the same
        command, and the acknowledgement on its way answers it too."""
        packet = self.receive()
        while self.repeat and decode(packet)[2] != wanted:
            self.log("a resent copy, already acknowledged")
            packet = self.receive()
        return packet

    def read_new_packet(self, timeout):
        """The next packet within timeout that is not a resent copy of a
        command already acknowledged (as receive_new), or None: the other
        side resends when its clock's second turns before our
        acknowledgement reaches it, which may be at once."""
        deadline = time.monotonic() + timeout
        while True:
            packet = self.read_packet(max(0.0, deadline - time.monotonic()))
            if packet is None or not self.repeat:
                return packet
            self.log("a resent copy, already acknowledged")

    def check(self, packet):
        """The other side must speak the protocol byte for byte."""
        if packet[0] >= 4:
            raise Failure("bad header byte in %s" % packet.hex(" "))
        if any(b & 0x80 == 0 for b in packet[1:]):
            raise Failure("bit 7 clear in %s" % packet.hex(" "))
        if packet[1] != checksum(packet[0], packet[2], packet[3]):
            raise Failure("bad checksum in %s" % packet.hex(" "))
        if packet[2] & 0x08:
            raise Failure("bit 3 set in the command byte of %s" % packet.hex(" "))
        seq, ack, cmd, val = decode(packet)
        self.repeat = cmd != ACK and seq == self.his_seq
        if cmd == ACK:
            if packet[2:] != b"\x87\xff":
                raise Failure("ACK without the value -1: %s" % packet.hex(" "))
            if seq != self.his_seq or ack != self.my_seq:
                raise Failure("ACK with wrong sequence bits: %s" % show(packet))
        elif self.repeat:
            if self.last_cmd != (cmd, val):
                raise Failure("new command without a new sequence bit: %s" % show(packet))
        else:
            self.his_seq = seq
            self.last_cmd = (cmd, val)

    # -- values -----------------------------------------------------------
    def move_value(self, text, mover_white):
        if text.lower() == "pass":
            val = 0
        else:
            col = COLUMNS.find(text[0].upper())
            row = int(text[1:])
            if col < 0 or col >= self.size or not 1 <= row <= self.size:
                raise Failure("vertex %s is not on the board" % text)
            val = 1 + col + self.size * (row - 1)
        return val + (0x200 if mover_white else 0)

    def value(self, cmd, text, ours):
        if cmd == MOVE:
            white = (self.color == "white") == ours
            return self.move_value(text, white and self.color is not None)
        if cmd == QUERY and text.lower() in QUERIES:
            return QUERIES[text.lower()]
        return int(text, 0)

    # -- negotiation ------------------------------------------------------
    def negotiate(self, settings):
        size = int(settings.get("size", "0"))
        handicap = int(settings.get("handicap", "-1"))
        color = settings.get("color")
        rules = settings.get("rules")
        if size:
            self.size = size
        if color:
            self.color = color
        answers = {QUERIES["game"]: 1,
                   QUERIES["rules"]: {"japanese": 1, "chinese": 2}.get(rules, 0),
                   QUERIES["size"]: size,
                   QUERIES["handicap"]: 0 if handicap < 0 else (1 if handicap == 0 else handicap),
                   QUERIES["color"]: {"white": 1, "black": 2}.get(color, 0)}
        answered_color = False
        while True:
            packet = self.receive()
            seq, ack, cmd, val = decode(packet)
            if cmd == ACK:
                if answered_color:
                    return
                continue
            if self.repeat and cmd != RESET and self.last_sent:
                # Our answer got lost: the other side asks again.
                self.write(self.last_sent)
            elif cmd == RESET:
                self.send(ACK, -1)
            elif cmd == QUERY:
                self.send(RESPOND, answers.get(val, 0))
                answered_color = val == QUERIES["color"]
            else:
                raise Failure("unexpected %s during the negotiation" % show(packet))

    # -- the script -------------------------------------------------------
    def run_line(self, words):
        op, args = words[0].lower(), words[1:]
        if op == "expect":
            self.expect(args)
        elif op in ("send", "bad"):
            cmd = command_code(args[0])
            val = self.value(cmd, args[1], True) if len(args) > 1 else 0
            self.send(cmd, val, corrupt=(op == "bad"))
        elif op == "ack":
            self.send(ACK, -1)
        elif op in ("respond", "undo"):
            self.send(COMMANDS[op], int(args[0], 0))
        elif op == "play":
            self.send(MOVE, self.value(MOVE, args[0], True))
            self.expect(["ack"])
        elif op == "resend":
            if self.last_sent is None:
                raise Failure("nothing to resend")
            self.write(self.last_sent)
        elif op == "raw":
            self.write(bytes(int(b, 16) for b in args))
        elif op == "silence":
            packet = self.read_new_packet(float(args[0]))
            if packet is not None:
                raise Failure("unexpected %s" % show(packet))
        elif op == "wait":
            time.sleep(float(args[0]))
        elif op == "timeout":
            self.timeout = float(args[0])
        elif op == "size":
            self.size = int(args[0])
        elif op == "color":
            self.color = args[0].lower()
        elif op == "negotiate":
            self.negotiate(dict(a.split("=", 1) for a in args))
        elif op == "expect-close":
            self.expect_close()
        else:
            raise Failure("unknown script command %r" % op)

    def expect(self, args):
        if all(len(a) == 2 and all(c in "0123456789abcdefABCDEF" for c in a) for a in args) \
                and len(args) == 4:
            packet = self.receive()
            if packet != bytes(int(a, 16) for a in args):
                raise Failure("expected %s, got %s" % (" ".join(args).lower(), show(packet)))
            return
        want = command_code(args[0])
        packet = self.receive_new(want)
        seq, ack, cmd, val = decode(packet)
        if cmd != want:
            raise Failure("expected %s, got %s" % (args[0], show(packet)))
        if len(args) > 1:
            expected = self.value(cmd, args[1], False)
            got = val if cmd != MOVE or self.color else val & 0x1FF
            if got != expected:
                raise Failure("expected %s %s, got %s" % (args[0], args[1], show(packet)))

    def expect_close(self):
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            if select.select([self.rfd], [], [], deadline - time.monotonic())[0]:
                chunk = os.read(self.rfd, 64)
                if not chunk:
                    return
                raise Failure("data instead of the end of the link: %s" % chunk.hex(" "))
        raise Failure("the link stayed open")


def command_code(text):
    if text.lower() in COMMANDS:
        return COMMANDS[text.lower()]
    code = int(text, 0)
    if not 0 <= code <= 7:
        raise Failure("bad command %r" % text)
    return code


def run_script(peer, path):
    with open(path) as f:
        lines = f.readlines()
    for number, line in enumerate(lines, 1):
        words = shlex.split(line, comments=True)
        if not words:
            continue
        try:
            peer.run_line(words)
        except (Failure, ValueError, IndexError) as e:
            sys.stderr.write("gmp_peer: %s:%d: %s: %s\n" % (path, number, line.strip(), e))
            return False
    return True


def main(argv):
    verbose = "-v" in argv[1:2]
    args = argv[2:] if verbose else argv[1:]
    if not args:
        sys.stderr.write(__doc__)
        return 2
    script, command = args[0], None
    if len(args) > 1:
        if args[1] != "--" or len(args) < 3:
            sys.stderr.write(__doc__)
            return 2
        command = args[2:]
    if command is None:
        return 0 if run_script(Peer(0, 1, verbose), script) else 1
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    peer = Peer(proc.stdout.fileno(), proc.stdin.fileno(), verbose)
    ok = run_script(peer, script)
    proc.stdin.close()
    try:
        status = proc.wait(timeout=peer.timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        sys.stderr.write("gmp_peer: %s did not end\n" % command[0])
        return 1
    if ok and status != 0:
        sys.stderr.write("gmp_peer: %s ended with status %d\n" % (command[0], status))
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
