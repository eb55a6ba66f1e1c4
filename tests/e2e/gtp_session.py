"""One running program in GTP mode, for the suites that set up positions
and ask questions about them."""
import subprocess
import tempfile


class GtpSession:
    """The program is seeded, so that its generated moves repeat."""

    def __init__(self, program, options=()):
        self.program = program
        self.err = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen([program, "--mode", "gtp", "--quiet", "--seed", "1"]
                                     + list(options),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.err, text=True)

    def ask(self, command):
        """(True, body) for a success, (False, message) for a failure."""
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("the program ended during '%s'" % command)
            if line == "\n" and lines:
                break
            lines.append(line.rstrip("\n"))
        answer = "\n".join(lines)
        return answer.startswith("="), answer[1:].strip()

    def send(self, command):
        """The body of a success; a failure raises RuntimeError."""
        ok, body = self.ask(command)
        if not ok:
            raise RuntimeError("'%s' refused: %s" % (command, body))
        return body

    def knows(self, command):
        return command in self.send("help").split()

    def set_up(self, case):
        """The case's board size and stones (black first, then white)."""
        self.send("boardsize %d" % case.size)
        for colour in ("black", "white"):
            for c, v in case.stones():
                if c == colour:
                    self.send("%s %s" % (colour, v))

    def close(self):
        try:
            self.ask("quit")
        except (RuntimeError, BrokenPipeError):
            pass
        self.proc.wait(timeout=60)
        for f in (self.proc.stdin, self.proc.stdout, self.err):
            try:
                f.close()
            except BrokenPipeError:
                pass
