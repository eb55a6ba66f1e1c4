"""A GTP session with the program, for the bench scripts that replay records."""
import subprocess


def start_engine(program, level):
    """The program in GTP mode at the given level."""
    return subprocess.Popen([program, "--mode", "gtp", "--quiet", "--level", str(level)],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def ask(proc, cmd):
    """Sends one command; the answer's lines joined by spaces."""
    proc.stdin.write(cmd + "\n")
    proc.stdin.flush()
    out = []
    while True:
        line = proc.stdout.readline()
        if line in ("\n", ""):
            break
        out.append(line.strip())
    return " ".join(out)
