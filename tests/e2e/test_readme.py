#!/usr/bin/env python3
"""The README's lists match the program: its table of GTP commands holds
exactly the names `help` answers, and every option it names is one the
program takes."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")


def readme_section(title):
    text = open(README, encoding="utf-8").read()
    start = text.index("\n## " + title + "\n")
    end = text.find("\n## ", start + 1)
    return text[start:end if end >= 0 else len(text)]


class Readme(unittest.TestCase):
    def test_the_command_table_holds_the_commands_help_lists(self):
        rows = [line for line in readme_section("Using it").splitlines()
                if line.startswith("| ") and not line.startswith("| kind")]
        named = set()
        for row in rows:
            cells = row.split(" | ")
            words = (m.split()[0] for m in re.findall(r"`([^`]+)`", cells[1]))
            # Results such as the ko codes `2`/`3` are quoted in the cells too.
            named.update(w for w in words if re.fullmatch(r"[a-z_]+", w))
        r = subprocess.run([PROGRAM, "--mode", "gtp", "--quiet"], input=b"help\n",
                           capture_output=True, timeout=60)
        answer = r.stdout.decode().split("\n\n")[0]
        listed = set(answer.lstrip("= ").split())
        self.assertEqual(len(listed), 59)
        self.assertEqual(named, listed)

    def test_every_option_named_is_taken_by_the_program(self):
        text = readme_section("Options that work") + readme_section("Modes")
        options = sorted(set(re.findall(r"(?<![\w-])(--[a-z][a-z0-9-]*)", text)))
        self.assertGreater(len(options), 40)
        # Options that write a file (-o, --printsgf) write it here.
        workdir = tempfile.TemporaryDirectory()
        self.addCleanup(workdir.cleanup)
        for option in options:
            # An option that wants a value takes "--version" as it; one that
            # does not leaves it to print the version.  Either way the
            # option itself must be known.
            r = subprocess.run([PROGRAM, option, "--version"], stdin=subprocess.DEVNULL,
                               capture_output=True, timeout=60, cwd=workdir.name)
            self.assertNotIn(b"unrecognized option", r.stderr, option)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
