// Local patterns: from the sections of one source entry to a compiled
// record.  This part reads the diagram and the label diagram, finds the
// anchor, lists the elements in table order, computes the extent, the edge
// constraints, the transformations to try and the prefilter masks, and
// checks every rule a record must keep.
#include <algorithm>
#include <cctype>
#include <set>

#include "patcompile.h"

namespace patc {

// Maps each class name without its "CLASS_" prefix to its bit. The map is built on the first call
// and then shared. read_class() looks up names in it, and read_values() searches it backwards,
// from bit to name, for its messages.
const std::map<std::string, unsigned> &class_bits_by_short_name()
{
  static const std::map<std::string, unsigned> names = [] {
    const std::string prefix = "CLASS_";
    std::map<std::string, unsigned> m;
    for (const named_code &c : class_bit_names)
      m[std::string(c.name).substr(prefix.size())] = (unsigned)c.value;
    return m;
  }();
  return names;
}

namespace {

// An empty row also counts as an edge row, because the search finds no other character in it.
// read_diagram() relies on this to refuse an empty first row before it looks at that row's first
// character.
bool is_edge_row(const std::string &row)
{
  return row.find_first_not_of("-+") == std::string::npos;
}

}  // namespace

// Strips the drawn board edges, returns them as bits in d.edges and leaves a rectangle of points
// in d.rows. For the rows "+--" and "|.X" the result is the single row ".X" with EDGE_TOP and
// EDGE_LEFT. The diagram and the label diagram both pass through here, so their cells can be
// compared index by index.
Diagram read_diagram(const std::string &file, const Section &sec, const char *what)
{
  if (!sec.rest.empty())
    throw SourceError(file, sec.line, std::string("the ") + what + " starts on the next line");
  if (sec.lines.empty())
    throw SourceError(file, sec.line, std::string("empty ") + what);

  Diagram d;
  std::vector<std::string> rows = sec.lines;
  std::vector<int> numbers = sec.line_numbers;
  // The size test keeps at least one row in the list. A drawing of two edge rows loses only the
  // first, and the one left over is refused below. Rows and line numbers are removed together so
  // that they keep matching.
  if (rows.size() > 1 && is_edge_row(rows.front())) {
    d.edges |= EDGE_TOP;
    rows.erase(rows.begin());
    numbers.erase(numbers.begin());
  }
  if (rows.size() > 1 && is_edge_row(rows.back())) {
    d.edges |= EDGE_BOTTOM;
    rows.pop_back();
    numbers.pop_back();
  }
  if (rows.empty() || is_edge_row(rows.front()))
    throw SourceError(file, sec.line, std::string("the ") + what + " has no rows of points");

  // The first row decides which side edges exist, and the loop holds every other row to that. A
  // row of a single '|' counts as a left edge only, and is then refused for having no points.
  bool left = rows[0][0] == '|';
  bool right = rows[0].size() > 1 && rows[0].back() == '|';
  for (size_t r = 0; r < rows.size(); r++) {
    std::string row = rows[r];
    if ((row[0] == '|') != left || (row.size() > 1 && row.back() == '|') != right)
      throw SourceError(file, numbers[r], "the side edges must be drawn on every row");
    if (left)
      row.erase(0, 1);
    if (right)
      row.pop_back();
    if (row.empty())
      throw SourceError(file, numbers[r], "a row without points");
    // Widths are compared after the side edges are gone. Later code takes the width from rows[0]
    // and indexes the other rows by it, so it depends on this check.
    if (!d.rows.empty() && row.size() != d.rows[0].size())
      throw SourceError(file, numbers[r], "all rows of a diagram must have the same width");
    d.rows.push_back(row);
  }
  if (left)
    d.edges |= EDGE_LEFT;
  if (right)
    d.edges |= EDGE_RIGHT;
  // This is the line of the first row of points, not of a top edge; callers add a row index to it
  // to place their errors.
  d.line = numbers[0];
  return d;
}

namespace {

// ---------------------------------------------------------------------------
// Diagrams
// ---------------------------------------------------------------------------

int att_of_cell(char c)
{
  switch (c) {
  // The move point counts as an empty point, so '*' becomes an element like any '.'; read_cells()
  // records its position separately.
  case '.': case '*': return ATT_EMPTY;
  case 'X': return ATT_OPPONENT;
  case 'O': return ATT_OWN;
  case 'x': return ATT_OPPONENT_OR_EMPTY;
  case 'o': return ATT_OWN_OR_EMPTY;
  case ',': return ATT_BARRIER;
  case '!': return ATT_INTRUSION;
  // Callers test for a negative result. '?' ends up here as well, so read_cells() has to skip it
  // before asking for an attribute.
  default: return -1;
  }
}

// Labels are letters other than the diagram's own and "t", whose
// coordinates would be those of the move point (ti, tj).
bool is_label_char(char c)
{
  return std::isalpha((unsigned char)c) && c != 'o' && c != 'x' && c != 'O' && c != 'X' &&
         c != 't';
}

// ---------------------------------------------------------------------------
// Geometry under the transformations
// ---------------------------------------------------------------------------

void apply(int ll, int x, int y, int *tx, int *ty)
{
  // The offset is multiplied by a 2x2 matrix with no shift added, so the anchor at (0, 0) maps to
  // itself under every transformation.
  const int (*t)[2] = transformations[ll];
  *tx = t[0][0] * x + t[0][1] * y;
  *ty = t[1][0] * x + t[1][1] * y;
}

// Each edge is treated as the unit step that leads towards it. The step is transformed and the bit
// of the resulting direction is set: if (-1, 0) becomes (0, 1), EDGE_TOP turns into EDGE_RIGHT.
// The entries of bits and dirs belong together by index.
int transform_edges(int ll, int edges)
{
  static const int bits[4] = {EDGE_TOP, EDGE_BOTTOM, EDGE_RIGHT, EDGE_LEFT};
  static const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  int out = 0;
  for (int k = 0; k < 4; k++) {
    if (!(edges & bits[k]))
      continue;
    int dx, dy;
    apply(ll, dirs[k][0], dirs[k][1], &dx, &dy);
    for (int m = 0; m < 4; m++)
      if (dirs[m][0] == dx && dirs[m][1] == dy)
        out |= bits[m];
  }
  return out;
}

// The shape as a comparable value: elements, extent, move and edges,
// translated so that the extent's top left corner is the origin.
struct NormalShape {
  std::vector<std::tuple<int, int, int>> elements;
  // These are differences between the extreme offsets, so a drawing of three rows has height 2.
  int height, width;
  bool has_move;
  int movei, movej;
  int edges;
  bool operator==(const NormalShape &o) const
  {
    // The move coordinates count only when there is a move.
    return elements == o.elements && height == o.height && width == o.width &&
           has_move == o.has_move && (!has_move || (movei == o.movei && movej == o.movej)) &&
           edges == o.edges;
  }
};

// Transforms two opposite corners of the extent and takes the smaller coordinates as the new
// origin, since a turn or mirror can swap which corner is top left. Corners (0,-1) and (1,1) with
// the columns mirrored become (0,1) and (1,-1), giving top 0, left -1, height 1 and width 2. The
// extent includes '?' points, so these also affect whether two orientations are equal.
NormalShape normal_shape(const Pattern &p, int ll)
{
  int ai, aj, bi, bj;
  apply(ll, p.mini, p.minj, &ai, &aj);
  apply(ll, p.maxi, p.maxj, &bi, &bj);
  int top = std::min(ai, bi), left = std::min(aj, bj);
  NormalShape s;
  s.height = std::abs(ai - bi);
  s.width = std::abs(aj - bj);
  for (const Element &e : p.elements) {
    int x, y;
    apply(ll, e.x, e.y, &x, &y);
    s.elements.emplace_back(x - top, y - left, e.att);
  }
  // A transformation changes the order in which the elements come out, so the lists are sorted
  // before they can be compared.
  std::sort(s.elements.begin(), s.elements.end());
  s.has_move = p.has_move;
  apply(ll, p.movei, p.movej, &s.movei, &s.movej);
  s.movei -= top;
  s.movej -= left;
  s.edges = transform_edges(ll, p.edge_constraints);
  return s;
}

// Collects the transformations that give the same picture as number 0, wherever the anchor ends up
// in it. Number 0 always matches itself, so the group is never empty.
std::vector<int> symmetry_group(const Pattern &p)
{
  NormalShape base = normal_shape(p, 0);
  std::vector<int> group;
  for (int ll = 0; ll < 8; ll++)
    if (normal_shape(p, ll) == base)
      group.push_back(ll);
  return group;
}

// The transformation number of the product a after b (b applied first).
int compose(int a, int b)
{
  const int (*ta)[2] = transformations[a];
  const int (*tb)[2] = transformations[b];
  int m[2][2];
  for (int r = 0; r < 2; r++)
    for (int c = 0; c < 2; c++)
      m[r][c] = ta[r][0] * tb[0][c] + ta[r][1] * tb[1][c];
  // The product is identified by comparing all four matrix entries with the table. The -1 for no
  // match can never equal a transformation that is tried.
  for (int ll = 0; ll < 8; ll++) {
    const int (*t)[2] = transformations[ll];
    if (t[0][0] == m[0][0] && t[0][1] == m[0][1] && t[1][0] == m[1][0] && t[1][1] == m[1][1])
      return ll;
  }
  return -1;
}

std::vector<int> tried_transformations(int trfno)
{
  std::vector<int> tried;
  for (int ll = first_transformation(trfno); ll <= last_transformation(trfno); ll++)
    tried.push_back(ll);
  return tried;
}

}  // namespace

int symmetry_count(const Pattern &p)
{
  return (int)symmetry_group(p).size();
}

// A symmetry h leaves the picture unchanged, so g after h shows the same picture as g alone. Each
// orientation g is therefore covered if some such product is among the transformations tried. One
// tried transformation covers at most as many orientations as there are symmetries: a shape with
// two symmetries needs at least four tries, and one without any but number 0 needs all eight.
bool transformations_cover(const Pattern &p, int trfno)
{
  std::vector<int> group = symmetry_group(p);
  std::vector<int> tried = tried_transformations(trfno);
  for (int g = 0; g < 8; g++) {
    bool found = false;
    for (int h : group)
      for (int t : tried)
        found = found || compose(g, h) == t;
    if (!found)
      return false;
  }
  return true;
}

int smallest_trfno(const Pattern &p)
{
  // The order decides the result: the first number that covers the shape wins, so 4 is preferred
  // when both 4 and 5 would do.
  for (int trfno : {1, 2, 4, 5, 8})
    if (transformations_cover(p, trfno))
      return trfno;
  return 8;
}

// Each transformation gets its own pair of masks because the elements land on other offsets under
// it. p.elements must be complete by now; an element added later would be absent from the masks.
void compute_masks(Pattern &p)
{
  for (int ll = 0; ll < 8; ll++) {
    uint32_t and_mask = 0, val_mask = 0;
    for (const Element &e : p.elements) {
      int x, y;
      apply(ll, e.x, e.y, &x, &y);
      add_to_prefilter(e.att, x, y, &and_mask, &val_mask);
    }
    p.and_mask[ll] = and_mask;
    p.val_mask[ll] = val_mask;
  }
}

namespace {

// ---------------------------------------------------------------------------
// One pattern entry
// ---------------------------------------------------------------------------

class PatternBuilder {
public:
  // The builder keeps references to both arguments, so they must outlive it. It collects its
  // result in pat_ and serves one entry only.
  PatternBuilder(const std::string &file, const Entry &entry) : file_(file), entry_(entry) {}
  Pattern build();

private:
  // The message prints pat_.name, so build() sets the name before its first call.
  [[noreturn]] void fail(int line, const std::string &msg) const
  {
    throw SourceError(file_, line, "pattern " + pat_.name + ": " + msg);
  }
  void collect_sections();
  void read_cells();
  void read_labels();
  void read_order();
  void read_class();
  void read_values();
  void choose_trfno();
  void compile_functions_of_pattern();

  const std::string &file_;
  const Entry &entry_;
  Pattern pat_;
  // Points into the sections of entry_. Check count() before using [], because [] on a keyword
  // that was not given would insert a null pointer that later count() tests take for a given
  // section.
  std::map<std::string, const Section *> sections_;
  Diagram diagram_;
  int anchor_row_ = 0, anchor_col_ = 0;
  std::vector<Element> row_major_;      // elements in diagram order
};

// Afterwards each keyword occurs at most once and the diagram is known to exist, which is why
// read_cells() fetches it without a test.
void PatternBuilder::collect_sections()
{
  static const std::set<std::string> known = {
    "diagram", "labels", "anchor", "trfno", "class", "value", "maxvalue",
    "minterritory", "maxterritory", "shape", "followup", "reverse_followup",
    "helper", "constraint", "action", "order", "nomove"};
  for (const Section &sec : entry_.sections) {
    if (!known.count(sec.keyword))
      fail(sec.line, "unknown keyword '" + sec.keyword + "'");
    if (sections_.count(sec.keyword))
      fail(sec.line, "'" + sec.keyword + "' given twice");
    sections_[sec.keyword] = &sec;
  }
  if (!sections_.count("diagram"))
    fail(entry_.head.line, "no diagram");
}

// Offsets are counted from the anchor, the first stone of the anchor's colour in reading order.
// With anchor O, the rows "?O*" and "X.?" put the anchor at row 0, column 1. The move is then
// (0,1), the X is (1,-1), and the extent runs from (0,-1) to (1,1).
void PatternBuilder::read_cells()
{
  diagram_ = read_diagram(file_, *sections_["diagram"], "diagram");
  pat_.edge_constraints = diagram_.edges;

  const Section *anchor = sections_.count("anchor") ? sections_["anchor"] : nullptr;
  if (!anchor || (anchor->rest != "X" && anchor->rest != "O"))
    fail(anchor ? anchor->line : entry_.head.line, "needs 'anchor X' or 'anchor O'");
  char anchor_char = anchor->rest[0];
  pat_.anchored_at_X = anchor_char == 'X' ? ANCHOR_OPPONENT : ANCHOR_OWN;

  bool found = false;
  int moves = 0, mover = 0, movec = 0;
  for (size_t r = 0; r < diagram_.rows.size(); r++) {
    for (size_t c = 0; c < diagram_.rows[r].size(); c++) {
      char cell = diagram_.rows[r][c];
      if (cell == '?')
        continue;
      if (att_of_cell(cell) < 0)
        fail(diagram_.line + (int)r, std::string("unknown diagram character '") + cell + "'");
      // Later stones of the same character are ordinary elements.
      if (cell == anchor_char && !found) {
        found = true;
        anchor_row_ = (int)r;
        anchor_col_ = (int)c;
      }
      if (cell == '*') {
        moves++;
        mover = (int)r;
        movec = (int)c;
      }
    }
  }
  if (!found)
    fail(anchor->line, std::string("the diagram has no '") + anchor_char + "' stone to anchor it");
  // Exactly one of '*' and 'nomove' must be present, so a forgotten move point is reported and not
  // taken for a record without a move.
  bool nomove = sections_.count("nomove") > 0;
  if (moves > 1)
    fail(diagram_.line, "more than one move point '*'");
  if (moves == 0 && !nomove)
    fail(diagram_.line, "no move point '*' (write 'nomove' for a record without one)");
  if (moves == 1 && nomove)
    fail(sections_["nomove"]->line, "'nomove' given but the diagram has a move point");

  // This takes a second pass because offsets need the anchor, which may come after other cells in
  // the diagram.
  for (size_t r = 0; r < diagram_.rows.size(); r++)
    for (size_t c = 0; c < diagram_.rows[r].size(); c++) {
      char cell = diagram_.rows[r][c];
      if (cell != '?')
        row_major_.push_back({(int)r - anchor_row_, (int)c - anchor_col_, att_of_cell(cell)});
    }
  // The extent covers the whole drawing, '?' points included, so it can be wider than the
  // elements. As the anchor lies inside, the minima are at most 0 and the maxima at least 0.
  pat_.mini = -anchor_row_;
  pat_.minj = -anchor_col_;
  pat_.maxi = (int)diagram_.rows.size() - 1 - anchor_row_;
  pat_.maxj = (int)diagram_.rows[0].size() - 1 - anchor_col_;
  pat_.has_move = moves == 1;
  if (pat_.has_move) {
    pat_.movei = mover - anchor_row_;
    pat_.movej = movec - anchor_col_;
  }
}

void PatternBuilder::read_labels()
{
  if (!sections_.count("labels"))
    return;
  const Section &sec = *sections_["labels"];
  Diagram labels = read_diagram(file_, sec, "label diagram");
  // This has to come before the loop, which uses the label diagram's indices on diagram_ as well.
  if (labels.edges != diagram_.edges || labels.rows.size() != diagram_.rows.size() ||
      labels.rows[0].size() != diagram_.rows[0].size())
    fail(sec.line, "the label diagram must have the diagram's size and edges");
  std::set<char> seen;
  for (size_t r = 0; r < labels.rows.size(); r++)
    for (size_t c = 0; c < labels.rows[r].size(); c++) {
      char l = labels.rows[r][c];
      char d = diagram_.rows[r][c];
      // A cell that repeats the diagram is no label. Any other cell must hold a label letter,
      // which may also stand on a '?' point, although that is not an element.
      if (l == d)
        continue;
      if (!is_label_char(l))
        fail(labels.line + (int)r, std::string("label diagram shows '") + l +
                                       "' where the diagram has '" + d + "'");
      if (!seen.insert(l).second)
        fail(labels.line + (int)r, std::string("label '") + l + "' used twice");
      pat_.labels.push_back({l, (int)r - anchor_row_, (int)c - anchor_col_});
    }
  std::sort(pat_.labels.begin(), pat_.labels.end(),
            [](const Label &a, const Label &b) { return a.name < b.name; });
}

// Without an 'order' section the elements are grouped by attribute rank, and the stable sort keeps
// reading order within a group. With one, the written list sets the order, but it must name
// exactly the elements of the diagram and keep the same grouping.
void PatternBuilder::read_order()
{
  if (!sections_.count("order")) {
    pat_.elements = row_major_;
    std::stable_sort(pat_.elements.begin(), pat_.elements.end(),
                     [](const Element &a, const Element &b) {
                       return att_group_rank(a.att) < att_group_rank(b.att);
                     });
    return;
  }
  const Section &sec = *sections_["order"];
  std::string text = sec.rest;
  // The list may run over several lines; errors in it are all reported at the line of the keyword.
  for (const std::string &l : sec.lines)
    text += " " + l;

  std::map<std::pair<int, int>, int> by_offset;
  for (const Element &e : row_major_)
    by_offset[{e.x, e.y}] = e.att;

  // The helpers below share the position k and the text, and each moves k past what it has read.
  size_t k = 0;
  auto skip_space = [&] { while (k < text.size() && std::isspace((unsigned char)text[k])) k++; };
  auto read_number = [&](int *v) {
    skip_space();
    size_t b = k;
    // Only the extent of the number is found here, an optional sign and digits; parse_int()
    // decides whether it is valid.
    if (k < text.size() && (text[k] == '-' || text[k] == '+'))
      k++;
    while (k < text.size() && std::isdigit((unsigned char)text[k]))
      k++;
    return parse_int(text.substr(b, k - b), v);
  };
  auto expect = [&](char ch) {
    skip_space();
    if (k >= text.size() || text[k] != ch)
      fail(sec.line, std::string("element list: expected '") + ch + "'");
    k++;
  };
  std::set<std::pair<int, int>> listed;
  int previous_rank = -1;
  for (skip_space(); k < text.size(); skip_space()) {
    char c = text[k++];
    int att = att_of_cell(c);
    if (att < 0)
      fail(sec.line, std::string("element list: unknown attribute '") + c + "'");
    int x, y;
    expect('(');
    if (!read_number(&x))
      fail(sec.line, "element list: bad row offset");
    expect(',');
    if (!read_number(&y))
      fail(sec.line, "element list: bad column offset");
    expect(')');
    std::string where = std::string(1, c) + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    auto it = by_offset.find({x, y});
    // Attributes are compared, not characters, so the move point may be listed as '.' or as '*'.
    if (it == by_offset.end() || it->second != att)
      fail(sec.line, "element " + where + " is not in the diagram");
    if (!listed.insert({x, y}).second)
      fail(sec.line, "element " + where + " listed twice");
    // The rank may stay equal or rise from one element to the next, but not fall.
    if (att_group_rank(att) < previous_rank)
      fail(sec.line, "element " + where + " breaks the grouping by attribute");
    previous_rank = att_group_rank(att);
    pat_.elements.push_back({x, y, att});
  }
  // Unknown and repeated elements were refused above, so equal counts mean that every element is
  // listed.
  if (pat_.elements.size() != row_major_.size())
    fail(sec.line, "the element list names " + std::to_string(pat_.elements.size()) +
                       " of the diagram's " + std::to_string(row_major_.size()) + " elements");
}

// Words may be class names with or without the prefix, or numbers made up of known class bits; the
// bits of all words are combined.
void PatternBuilder::read_class()
{
  if (!sections_.count("class"))
    return;
  const Section &sec = *sections_["class"];
  for (const std::string &w : split_words(sec.rest)) {
    // 6 is the length of "CLASS_".
    std::string name = w.rfind("CLASS_", 0) == 0 ? w.substr(6) : w;
    auto it = class_bits_by_short_name().find(name);
    int number;
    if (it != class_bits_by_short_name().end())
      pat_.class_bits |= it->second;
    else if (parse_int(w, &number) && number >= 0 && (number & ~ALL_CLASS_BITS) == 0)
      pat_.class_bits |= (unsigned)number;
    else
      fail(sec.line, "unknown class '" + w + "'");
  }
}

// Runs after read_class(), since a value and its class bit must agree in both directions: a set
// bit needs a nonzero value, and a nonzero value needs the bit. A zero written without the bit is
// accepted, just as if it were left out.
void PatternBuilder::read_values()
{
  struct Field { const char *keyword; unsigned bit; double *value; };
  // The table points into this builder's own pat_, so it cannot be made static.
  const Field fields[] = {
    {"value", CLASS_VALUE, &pat_.value},
    {"maxvalue", CLASS_MAX_VALUE, &pat_.maxvalue},
    {"minterritory", CLASS_MIN_TERRITORY, &pat_.minterritory},
    {"maxterritory", CLASS_MAX_TERRITORY, &pat_.maxterritory},
    {"shape", CLASS_SHAPE, &pat_.shape},
    {"followup", CLASS_FOLLOWUP, &pat_.followup},
    {"reverse_followup", CLASS_REVERSE_FOLLOWUP, &pat_.reverse_followup},
  };
  for (const Field &f : fields) {
    int line = entry_.head.line;
    if (sections_.count(f.keyword)) {
      const Section &sec = *sections_[f.keyword];
      line = sec.line;
      if (!parse_float(sec.rest, f.value))
        fail(sec.line, std::string("'") + f.keyword + "' needs a number");
    }
    bool has_bit = (pat_.class_bits & f.bit) != 0;
    std::string bit_name;
    for (const auto &[n, b] : class_bits_by_short_name())
      if (b == f.bit)
        bit_name = n;
    if (has_bit && *f.value == 0)
      fail(line, "class " + bit_name + " needs a nonzero '" + f.keyword + "'");
    if (!has_bit && *f.value != 0)
      fail(line, std::string("'") + f.keyword + "' given without class " + bit_name);
  }
}

// Symmetry depends on the elements, extent, move and edges, so read_cells() and read_order() must
// come first. A written trfno may be larger than necessary, but it must reach every orientation.
void PatternBuilder::choose_trfno()
{
  if (!sections_.count("trfno")) {
    pat_.trfno = smallest_trfno(pat_);
    return;
  }
  const Section &sec = *sections_["trfno"];
  int n;
  if (!parse_int(sec.rest, &n) || (n != 1 && n != 2 && n != 4 && n != 5 && n != 8))
    fail(sec.line, "trfno must be 1, 2, 4, 5 or 8");
  if (!transformations_cover(pat_, n))
    fail(sec.line, "trfno " + std::to_string(n) + " misses orientations of this shape "
                   "(it has " + std::to_string(symmetry_count(pat_)) + " symmetries)");
  pat_.trfno = n;
}

// Lines are joined with newlines, so the rows of the text can still be counted from the keyword's
// line, which is stored next to it.
std::string joined_text(const Section &sec)
{
  std::string text = sec.rest;
  for (const std::string &l : sec.lines)
    text += "\n" + l;
  return text;
}

void PatternBuilder::compile_functions_of_pattern()
{
  if (sections_.count("helper")) {
    const Section &sec = *sections_["helper"];
    if (!is_known_helper(sec.rest))
      fail(sec.line, "unknown helper '" + sec.rest + "'");
    pat_.helper = sec.rest;
  }
  if (sections_.count("constraint")) {
    pat_.constraint = joined_text(*sections_["constraint"]);
    pat_.constraint_line = sections_["constraint"]->line;
  }
  if (sections_.count("action")) {
    pat_.action = joined_text(*sections_["action"]);
    pat_.action_line = sections_["action"]->line;
  }
  // An empty text counts as not given. Labels exist only for these two texts, so without either of
  // them a label is an error.
  if (pat_.constraint.empty() && pat_.action.empty()) {
    if (!pat_.labels.empty())
      fail(sections_["labels"]->line, "labels given but no constraint or action uses them");
    return;
  }

  // Labels are handed to the generated code as offsets from the move point,
  // or from the point at (-1, -1) in a record without a move.
  int basei = pat_.has_move ? pat_.movei : -1;
  int basej = pat_.has_move ? pat_.movej : -1;
  ExprContext ctx;
  ctx.file = file_;
  ctx.line = pat_.line;
  ctx.has_move = pat_.has_move;
  // With the move at (0,1), a label at (1,-1) is passed as (1,-2); in a record without a move it
  // becomes (2,0).
  for (const Label &l : pat_.labels)
    ctx.labels[l.name] = {l.x - basei, l.y - basej};
  pat_.code = compile_functions(ctx, pat_.constraint, pat_.constraint_line, pat_.action,
                                pat_.action_line);

  // Constraint and action were compiled together, so a label used in either one is enough.
  for (const Label &l : pat_.labels)
    if (std::find(pat_.code.used_labels.begin(), pat_.code.used_labels.end(), l.name) ==
        pat_.code.used_labels.end())
      fail(sections_["labels"]->line, std::string("label '") + l.name + "' is not used");
  // A move point always lies in the diagram, so the check below can fail only for a record without
  // a move, for instance when the anchor stands in the top row.
  bool base_inside = basei >= pat_.mini && basei <= pat_.maxi && basej >= pat_.minj &&
                     basej <= pat_.maxj;
  if (pat_.code.uses_move_point && !base_inside)
    fail(pat_.line, "'*' names the point at (-1,-1) from the anchor, which lies outside "
                    "the diagram (widen it with '?' points)");
}

Pattern PatternBuilder::build()
{
  std::vector<std::string> head = split_words(entry_.head.rest);
  pat_.line = entry_.head.line;
  if (head.size() != 1)
    throw SourceError(file_, entry_.head.line, "'pattern' takes one name");
  pat_.name = head[0];
  for (char c : pat_.name)
    if (!std::isalnum((unsigned char)c) && c != '_')
      fail(entry_.head.line, "a name holds letters, digits and '_' only");

  // The order matters: the cells fix the anchor that labels and elements are measured from, the
  // values are checked against the class bits, trfno and the masks need the final elements, and
  // the functions need the labels and the move.
  collect_sections();
  read_cells();
  read_labels();
  read_order();
  read_class();
  read_values();
  choose_trfno();
  compute_masks(pat_);
  compile_functions_of_pattern();
  return pat_;
}

}  // namespace

// The first error throws, so the caller gets either a complete database or none. Patterns keep the
// order of the source.
LocalDatabase build_local_database(const Source &src)
{
  LocalDatabase db;
  if (source_kind(src, &db.name) != SourceKind::Local)
    throw SourceError(src.file, 1, "not a local pattern database");
  for (const Section &sec : src.header)
    if (sec.keyword != "database")
      throw SourceError(src.file, sec.line, "unknown header keyword '" + sec.keyword + "'");
  for (const Entry &e : src.entries) {
    if (e.head.keyword != "pattern")
      throw SourceError(src.file, e.head.line, "a pattern database holds 'pattern' entries only");
    db.patterns.push_back(PatternBuilder(src.file, e).build());
  }
  if (db.patterns.empty())
    throw SourceError(src.file, 1, "the database holds no pattern");
  return db;
}

}  // namespace patc
