// The pattern compiler: shared types of its parts.
//
// The compiler reads one pattern source (patterns/README describes the
// format) and writes one C++ unit with the compiled tables.  Three kinds of
// source exist: local pattern databases (matched around an anchor stone),
// whole-board opening books and eye-shape graphs.  The parts:
//   patsource.cpp  splits a source into entries of keyword sections
//   patshape.cpp   turns a local pattern into its record (elements, anchor,
//                  extent, edges, transformations, prefilter masks)
//   patexpr.cpp    parses constraints and actions and emits their C++
//   patemit.cpp    writes the generated unit of each kind and the index
//   patcompile.cpp the command line
// The record codes (attributes, class bits, edges, transformations, the
// prefilter window, eye vertex types) come from patterns/codes/
// pattern_codes.h, which the engine reads too.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "pattern_codes.h"

namespace patc {

// ---------------------------------------------------------------------------
// Errors: every problem of a source is reported with its file and line.
// ---------------------------------------------------------------------------

struct SourceError : std::runtime_error {
  SourceError(const std::string &file, int line, const std::string &msg)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + msg) {}
};

// ---------------------------------------------------------------------------
// Source structure (patsource.cpp)
// ---------------------------------------------------------------------------

// One keyword line with its indented continuation lines.
struct Section {
  std::string keyword;              // first word of the line
  std::string rest;                 // the rest of the keyword line, trimmed
  std::vector<std::string> lines;   // continuation lines, trimmed
  std::vector<int> line_numbers;    // source line of each continuation line
  int line = 0;                     // source line of the keyword
};

// One entry (a pattern, a book position or an eye shape): its opening
// section and the sections that follow it up to the next entry.
struct Entry {
  Section head;
  std::vector<Section> sections;
};

// A whole source: the header sections before the first entry, then the
// entries.
struct Source {
  std::string file;
  std::vector<Section> header;
  std::vector<Entry> entries;
};

Source read_source(const std::string &file);

// Small text helpers shared by the parts.
std::string trim(const std::string &s);
std::vector<std::string> split_words(const std::string &s);
bool parse_int(const std::string &s, int *value);
bool parse_float(const std::string &s, double *value);

// ---------------------------------------------------------------------------
// Constraints and actions (patexpr.cpp)
// ---------------------------------------------------------------------------

// Everything the expression compiler needs to know about one pattern.
struct ExprContext {
  std::string file;
  int line = 0;
  std::map<char, std::pair<int, int>> labels;   // label -> offset from the move point
  bool has_move = false;
};

// Generated C++ of one pattern's function body, and the labels it uses.
struct FunctionCode {
  std::vector<char> used_labels;    // in the order they are mapped
  std::string constraint_body;      // statements ending in a return
  std::string action_body;          // statements, without the return
  bool uses_move_point = false;     // "*" appears (the base point of a record without a move)
};

FunctionCode compile_functions(const ExprContext &ctx, const std::string &constraint,
                               int constraint_line, const std::string &action,
                               int action_line);

// Names of the hand-written pattern helpers a record may name.
bool is_known_helper(const std::string &name);

// ---------------------------------------------------------------------------
// Local patterns (patshape.cpp)
// ---------------------------------------------------------------------------

struct Element {
  int x, y;                         // offset from the anchor, row down, column right
  int att;                          // ATT_* code
};

// A diagram after the edges are taken off: rows of cell characters and the
// board edges drawn around them (EDGE_* bits).
struct Diagram {
  std::vector<std::string> rows;
  int edges = 0;
  int line = 0;                     // source line of the first row
};

// Reads a diagram section: its rows, with edge lines ("-" rows above or
// below, "|" columns at the sides, "+" corners) taken off.
Diagram read_diagram(const std::string &file, const Section &sec, const char *what);

// A labelled point of a pattern.
struct Label {
  char name;
  int x, y;                         // offset from the anchor
};

struct Pattern {
  std::string name;
  int line = 0;                     // source line of the pattern's head
  std::vector<Element> elements;    // in table order
  int trfno = 8;
  int mini = 0, minj = 0, maxi = 0, maxj = 0;
  int edge_constraints = 0;         // EDGE_* bits
  bool has_move = false;            // false for records without a move point
  int movei = -1, movej = -1;       // the move offset; (-1, -1) also when there is none
  uint32_t and_mask[8] = {};
  uint32_t val_mask[8] = {};
  unsigned class_bits = 0;          // CLASS_* bits
  double value = 0, maxvalue = 0, minterritory = 0, maxterritory = 0;
  double shape = 0, followup = 0, reverse_followup = 0;
  std::string helper;               // hand-written helper, empty for none
  std::string constraint;           // constraint text, empty for none
  int constraint_line = 0;
  std::string action;               // action text, empty for none
  int action_line = 0;
  std::vector<Label> labels;
  int anchored_at_X = ANCHOR_OWN;   // ANCHOR_OWN or ANCHOR_OPPONENT
  FunctionCode code;                // the generated function, when there is one
};

// A local pattern database.
struct LocalDatabase {
  std::string name;                 // table name ("attpat"); the database is name + "_db"
  std::vector<Pattern> patterns;
};

LocalDatabase build_local_database(const Source &src);

// The compiler's geometry, exposed for its own checks.
int symmetry_count(const Pattern &p);                    // size of the symmetry group
bool transformations_cover(const Pattern &p, int trfno); // every orientation is tried
int smallest_trfno(const Pattern &p);
void compute_masks(Pattern &p);

// Class bits by their names without the common first word ("CUT" for
// CLASS_CUT), as the sources may write them.
const std::map<std::string, unsigned> &class_bits_by_short_name();

// ---------------------------------------------------------------------------
// Opening books (patbook.cpp) and eye shapes (pateyes.cpp)
// ---------------------------------------------------------------------------

struct BookEntry {
  std::string name;
  int line = 0;
  std::vector<Element> stones;      // offsets from the centre; ATT_OPPONENT before ATT_OWN
  int movei = 0, movej = 0;
  double value = 0;
};

struct Book {
  std::string name;
  int size = 0;
  std::vector<BookEntry> entries;
};

Book build_book(const Source &src);

struct EyeVertex {
  int i, j;
  char type;
  int neighbors;
  int n[4];
  int edge;
};

struct EyeShape {
  int id = 0;
  int line = 0;
  std::vector<EyeVertex> vertices;
  int msize = 0, ends = 0, two_neighbors = 0, three_neighbors = 0;
  int max = 0, min = 0, vital = -1, num_vital = 0;
};

struct EyeTable {
  std::string name;
  std::vector<EyeShape> shapes;
};

EyeTable build_eye_table(const Source &src);

// Writers of the generated units.
std::string emit_local_database(const LocalDatabase &db, const std::string &file);
std::string emit_book(const Book &book, const std::string &file);
std::string emit_eye_table(const EyeTable &table, const std::string &file);
std::string emit_index(const std::vector<std::string> &database_names);

// The kind of a source, from its first header keyword.
enum class SourceKind { Local, Book, Eyes };
SourceKind source_kind(const Source &src, std::string *name);

}  // namespace patc
