"""Position files with answers, as the suites under tests/life/ and
tests/scoring/ write them: a case starts with "title", then "boardsize N"
and N rows of X (black), O (white) and . (empty) from the top; after the
rows come directive lines (a keyword and its words) and queries ("routine
arguments -> answer | answer").  "#" starts a comment.  Each suite's files
name their directives and queries at the top."""
import glob
import os
import re

COLUMNS = "ABCDEFGHJKLMNOPQRST"


class Case:
    def __init__(self, path, line, title):
        self.path = path
        self.line = line
        self.title = title
        self.size = 0
        self.rows = []
        self.directives = []    # (line, keyword, [words])
        self.queries = []       # (line, routine, [arguments], [answers])

    def where(self, line=None):
        return "%s:%d (%s)" % (self.path, line or self.line, self.title)

    def directive(self, keyword):
        """The words of the first directive with this keyword, or None."""
        for _, k, words in self.directives:
            if k == keyword:
                return words
        return None

    def stones(self):
        """(colour, vertex) of every stone, row by row from the top."""
        out = []
        for i, row in enumerate(self.rows):
            for j, point in enumerate(row):
                if point != ".":
                    out.append(("black" if point == "X" else "white", vertex(self.size, i, j)))
        return out


def vertex(size, i, j):
    """The GTP vertex of row i (from the top) and column j."""
    return "%s%d" % (COLUMNS[j], size - i)


def point(size, text):
    """(i, j) of a GTP vertex, or None when it does not name a point."""
    m = re.fullmatch(r"([A-HJ-T])(\d+)", text.strip().upper())
    if not m or COLUMNS.index(m.group(1)) >= size or not 1 <= int(m.group(2)) <= size:
        return None
    return size - int(m.group(2)), COLUMNS.index(m.group(1))


def read_cases(path):
    """The cases of a file; raises ValueError naming the line of a fault."""
    cases = []
    with open(path) as f:
        text = f.read().splitlines()
    for number, raw in enumerate(text, 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if words[0] == "title":
            cases.append(Case(path, number, line[5:].strip()))
            continue
        if not cases:
            raise ValueError("%s:%d: text before the first title" % (path, number))
        case = cases[-1]
        if case.size == 0:
            if words[0] != "boardsize" or len(words) != 2 or not words[1].isdigit():
                raise ValueError("%s:%d: boardsize N expected" % (path, number))
            case.size = int(words[1])
        elif len(case.rows) < case.size:
            row = line.replace(" ", "")
            if len(row) != case.size or set(row) - set("XO."):
                raise ValueError("%s:%d: a row of %d points expected" % (path, number, case.size))
            case.rows.append(row)
        elif "->" in line:
            head, answers = line.split("->", 1)
            head = head.split()
            case.queries.append((number, head[0], head[1:],
                                 [a.strip() for a in answers.split("|")]))
        else:
            case.directives.append((number, words[0], words[1:]))
    for case in cases:
        if len(case.rows) != case.size or case.size == 0:
            raise ValueError("%s: case lacks its board" % case.where())
    return cases


def read_suite(paths, default_dir, case_problems):
    """(files, cases, faults) of the files named, or of every *.t file in
    default_dir: a file's faults of form, and what case_problems(case) finds
    wrong with each case."""
    files = [os.path.relpath(f) for f in
             (paths or sorted(glob.glob(os.path.join(default_dir, "*.t"))))]
    cases, faults = [], []
    for path in files:
        try:
            cases += read_cases(path)
        except ValueError as e:
            faults.append(str(e))
    for case in cases:
        faults += ["%s: %s" % (case.where(), p) for p in case_problems(case)]
    return files, cases, faults
