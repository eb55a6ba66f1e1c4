// The codes of the pattern record format, shared by the engine and the
// pattern compiler (tools/), which writes the records: element attributes,
// class bits, edge bits, anchor kinds, function flags, the transformations,
// the prefilter window and the eye-shape vertex types.  The generated units
// name these codes, so they read against this header.
//
// Everything here is constexpr data or a constexpr function of the
// standard library alone: the compiler runs on the build machine and sees
// this folder only, never the engine's headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// ---------------------------------------------------------------------------
// Element attributes (patval.att).  Own is the colour matched for,
// opponent the other.
// ---------------------------------------------------------------------------

constexpr int ATT_EMPTY = 0;
constexpr int ATT_OPPONENT = 1;
constexpr int ATT_OWN = 2;
constexpr int ATT_OPPONENT_OR_EMPTY = 3;
constexpr int ATT_OWN_OR_EMPTY = 4;
constexpr int ATT_BARRIER = 5;      // empty; a barrier point for the influence callback
constexpr int ATT_SPARE = 6;        // empty; no table uses it
constexpr int ATT_INTRUSION = 7;    // empty; an intrusion or eye-space cut point
constexpr int NUM_ATTRIBUTES = 8;

// Rank of an attribute in a record's element order: the marked points
// first, then opponent, own, opponent-or-empty, own-or-empty stones, the
// plain empty points last.  Callbacks scan from the front for the marked
// points, and the matcher meets the stones before the empty points.
constexpr int att_group_rank(int att)
{
  switch (att) {
  case ATT_INTRUSION: case ATT_BARRIER: return 0;
  case ATT_OPPONENT: return 1;
  case ATT_OWN: return 2;
  case ATT_OPPONENT_OR_EMPTY: return 3;
  case ATT_OWN_OR_EMPTY: return 4;
  default: return 5;
  }
}

// ---------------------------------------------------------------------------
// Class bits (pattern.class_).  0x1 to 0x8 are tested by the matcher
// against the dragons' matcher_status, 0x80 also when a goal is given; the
// rest by callbacks.
// ---------------------------------------------------------------------------

constexpr int CLASS_OWN_NOT_DEAD = 0x1;
constexpr int CLASS_OWN_NOT_ALIVE = 0x2;
constexpr int CLASS_OPPONENT_NOT_DEAD = 0x4;
constexpr int CLASS_OPPONENT_NOT_ALIVE = 0x8;
constexpr int CLASS_NO_SAFETY_CHECK = 0x10;
constexpr int CLASS_SAFE_FOR_OPPONENT = 0x20;
constexpr int CLASS_BLOCKS_OPPONENT_INFLUENCE = 0x40;
constexpr int CLASS_CONNECTION = 0x80;
constexpr int CLASS_WEAK_CONNECTION = 0x100;
constexpr int CLASS_CUT = 0x200;
constexpr int CLASS_BLOCKS_OWN_INFLUENCE = 0x400;
constexpr int CLASS_BLOCK_TERRITORY = 0x800;
constexpr int CLASS_EXPAND_TERRITORY = 0x1000;
constexpr int CLASS_EXPAND_MOYO = 0x2000;
constexpr int CLASS_STRATEGICAL_ATTACK = 0x4000;
constexpr int CLASS_STRATEGICAL_DEFENSE = 0x8000;
constexpr int CLASS_LOW_INTENSITY_SOURCE = 0x10000;
constexpr int CLASS_JOSEKI_STANDARD = 0x20000;
constexpr int CLASS_JOSEKI_LESS_URGENT = 0x40000;
constexpr int CLASS_JOSEKI_MINOR = 0x80000;
constexpr int CLASS_JOSEKI_URGENT = 0x100000;
constexpr int CLASS_JOSEKI_TRICK = 0x200000;
constexpr int CLASS_WORTHWHILE_THREAT = 0x400000;
constexpr int CLASS_VALUE = 0x800000;
constexpr int CLASS_MAX_VALUE = 0x1000000;
constexpr int CLASS_MIN_TERRITORY = 0x2000000;
constexpr int CLASS_MAX_TERRITORY = 0x4000000;
constexpr int CLASS_SHAPE = 0x8000000;
constexpr int CLASS_FOLLOWUP = 0x10000000;
constexpr int CLASS_REVERSE_FOLLOWUP = 0x20000000;

// ---------------------------------------------------------------------------
// The other codes of a record
// ---------------------------------------------------------------------------

// Edges the untransformed extent touches (pattern.edge_constraints).
constexpr int EDGE_TOP = 1;         // row mini is the board's first row
constexpr int EDGE_BOTTOM = 2;      // row maxi is the last row
constexpr int EDGE_RIGHT = 4;       // column maxj is the last column
constexpr int EDGE_LEFT = 8;        // column minj is the first column

// The anchor's kind (pattern.anchored_at_X): board value XOR the colour
// matched for, at the anchor.
constexpr int ANCHOR_OWN = 0;       // an own stone
constexpr int ANCHOR_OPPONENT = 3;  // an opponent stone

// What the generated function holds (pattern.autohelper_flag).
constexpr int AUTOHELPER_CONSTRAINT = 1;
constexpr int AUTOHELPER_ACTION = 2;

// ---------------------------------------------------------------------------
// Names of the codes, for the compiler's sources and its generated C++.
// Each string is the constant's own name (spelled once, by the macro).
// ---------------------------------------------------------------------------

struct named_code {
  const char *name;
  int value;
};

#define QV_NAMED_CODE(code) {#code, code}
// In value order: entry k names attribute k.
constexpr named_code attribute_names[NUM_ATTRIBUTES] = {
  QV_NAMED_CODE(ATT_EMPTY), QV_NAMED_CODE(ATT_OPPONENT), QV_NAMED_CODE(ATT_OWN),
  QV_NAMED_CODE(ATT_OPPONENT_OR_EMPTY), QV_NAMED_CODE(ATT_OWN_OR_EMPTY),
  QV_NAMED_CODE(ATT_BARRIER), QV_NAMED_CODE(ATT_SPARE), QV_NAMED_CODE(ATT_INTRUSION),
};
// In bit order, every bit once.
constexpr named_code class_bit_names[] = {
  QV_NAMED_CODE(CLASS_OWN_NOT_DEAD), QV_NAMED_CODE(CLASS_OWN_NOT_ALIVE),
  QV_NAMED_CODE(CLASS_OPPONENT_NOT_DEAD), QV_NAMED_CODE(CLASS_OPPONENT_NOT_ALIVE),
  QV_NAMED_CODE(CLASS_NO_SAFETY_CHECK), QV_NAMED_CODE(CLASS_SAFE_FOR_OPPONENT),
  QV_NAMED_CODE(CLASS_BLOCKS_OPPONENT_INFLUENCE), QV_NAMED_CODE(CLASS_CONNECTION),
  QV_NAMED_CODE(CLASS_WEAK_CONNECTION), QV_NAMED_CODE(CLASS_CUT),
  QV_NAMED_CODE(CLASS_BLOCKS_OWN_INFLUENCE), QV_NAMED_CODE(CLASS_BLOCK_TERRITORY),
  QV_NAMED_CODE(CLASS_EXPAND_TERRITORY), QV_NAMED_CODE(CLASS_EXPAND_MOYO),
  QV_NAMED_CODE(CLASS_STRATEGICAL_ATTACK), QV_NAMED_CODE(CLASS_STRATEGICAL_DEFENSE),
  QV_NAMED_CODE(CLASS_LOW_INTENSITY_SOURCE), QV_NAMED_CODE(CLASS_JOSEKI_STANDARD),
  QV_NAMED_CODE(CLASS_JOSEKI_LESS_URGENT), QV_NAMED_CODE(CLASS_JOSEKI_MINOR),
  QV_NAMED_CODE(CLASS_JOSEKI_URGENT), QV_NAMED_CODE(CLASS_JOSEKI_TRICK),
  QV_NAMED_CODE(CLASS_WORTHWHILE_THREAT), QV_NAMED_CODE(CLASS_VALUE),
  QV_NAMED_CODE(CLASS_MAX_VALUE), QV_NAMED_CODE(CLASS_MIN_TERRITORY),
  QV_NAMED_CODE(CLASS_MAX_TERRITORY), QV_NAMED_CODE(CLASS_SHAPE),
  QV_NAMED_CODE(CLASS_FOLLOWUP), QV_NAMED_CODE(CLASS_REVERSE_FOLLOWUP),
};
// In bit order.
constexpr named_code edge_bit_names[] = {
  QV_NAMED_CODE(EDGE_TOP), QV_NAMED_CODE(EDGE_BOTTOM), QV_NAMED_CODE(EDGE_RIGHT),
  QV_NAMED_CODE(EDGE_LEFT),
};
constexpr named_code anchor_names[] = {QV_NAMED_CODE(ANCHOR_OWN), QV_NAMED_CODE(ANCHOR_OPPONENT)};
// In bit order.
constexpr named_code autohelper_flag_names[] = {
  QV_NAMED_CODE(AUTOHELPER_CONSTRAINT), QV_NAMED_CODE(AUTOHELPER_ACTION),
};
#undef QV_NAMED_CODE

// The union of the class bits.
constexpr int ALL_CLASS_BITS = [] {
  int all = 0;
  for (const named_code &c : class_bit_names)
    all |= c.value;
  return all;
}();

namespace pattern_codes_detail {

// A table of bit names lists single bits in increasing order.
template <std::size_t N>
constexpr bool single_bits_in_order(const named_code (&names)[N])
{
  for (std::size_t k = 0; k < N; k++) {
    int bit = names[k].value;
    if (bit <= 0 || (bit & (bit - 1)) != 0 || (k > 0 && bit <= names[k - 1].value))
      return false;
  }
  return true;
}

constexpr bool attributes_in_value_order()
{
  for (int k = 0; k < NUM_ATTRIBUTES; k++)
    if (attribute_names[k].value != k)
      return false;
  return true;
}

static_assert(attributes_in_value_order());
static_assert(single_bits_in_order(class_bit_names));
static_assert(single_bits_in_order(edge_bit_names));
static_assert(single_bits_in_order(autohelper_flag_names));
static_assert(ALL_CLASS_BITS == 0x3fffffff, "30 class bits, from 0x1 to 0x20000000");

}  // namespace pattern_codes_detail

// ---------------------------------------------------------------------------
// The eight symmetries, set once for the whole run.  Transformation ll maps
// a pattern offset (x, y) to (T[0][0] x + T[0][1] y, T[1][0] x + T[1][1] y)
// with T = transformations[ll].  The transformation number handed to
// callbacks and generated functions indexes this table.
// ---------------------------------------------------------------------------

inline constexpr int transformations[8][2][2] = {
  {{1, 0}, {0, 1}},    // identity
  {{0, 1}, {-1, 0}},   // (y, -x)
  {{-1, 0}, {0, -1}},  // half turn
  {{0, -1}, {1, 0}},   // (-y, x)
  {{0, -1}, {-1, 0}},  // reflection in the anti-diagonal
  {{-1, 0}, {0, 1}},   // upside down
  {{0, 1}, {1, 0}},    // reflection in the diagonal
  {{1, 0}, {0, -1}},   // left to right
};

// The transformations a record tries (pattern.trfno): 0 to trfno - 1, or
// 2 to 5 for the special value 5.
constexpr int first_transformation(int trfno)
{
  return trfno == 5 ? 2 : 0;
}
constexpr int last_transformation(int trfno)
{
  return trfno == 5 ? 5 : trfno - 1;
}

// ---------------------------------------------------------------------------
// The prefilter.  The matcher packs the 4x4 window around the anchor (rows
// and columns -1 to 2 from it) in one word, two bits a point; a record's
// and_mask/val_mask per transformation hold what its elements demand there.
// ---------------------------------------------------------------------------

constexpr uint32_t WINDOW_EMPTY = 0;
constexpr uint32_t WINDOW_OWN = 1;
constexpr uint32_t WINDOW_OPPONENT = 2;
constexpr uint32_t WINDOW_OFF_BOARD = 3;

// Whether the offset (x, y) from the anchor lies in the window.
constexpr bool in_window(int x, int y)
{
  return x >= -1 && x <= 2 && y >= -1 && y <= 2;
}

// The shift of the point at offset (x, y): the window's top left point
// takes the two highest bits, and the points follow row by row.
constexpr int window_shift(int x, int y)
{
  return 30 - 2 * (4 * (x + 1) + (y + 1));
}

// What an element of each attribute demands of its window point: (point
// AND prefilter_and[att]) == prefilter_val[att].  A necessary condition
// only: ATT_INTRUSION admits an opponent stone, which the element test
// then rejects.
constexpr uint32_t prefilter_and[NUM_ATTRIBUTES] = {3, 3, 3, 1, 2, 3, 3, 1};
constexpr uint32_t prefilter_val[NUM_ATTRIBUTES] = {
  WINDOW_EMPTY, WINDOW_OPPONENT, WINDOW_OWN, 0, 0, WINDOW_EMPTY, WINDOW_EMPTY, 0};

// Adds the demand of an element of attribute att at the transformed offset
// (x, y) to the masks; an element outside the window adds nothing.
constexpr void add_to_prefilter(int att, int x, int y, uint32_t *and_mask, uint32_t *val_mask)
{
  if (!in_window(x, y))
    return;
  *and_mask |= prefilter_and[att] << window_shift(x, y);
  *val_mask |= prefilter_val[att] << window_shift(x, y);
}

// ---------------------------------------------------------------------------
// Eye-shape vertex types (eye_vertex.type): what the matched point must be
// ("." empty, "x" empty or a stone, "X" a stone; the others empty), whether
// it is a marginal point of the eye space, and for whom it is vital (the
// attacker plays "(" and "<", the defender ")" and ">", either "@" and "*").
// ---------------------------------------------------------------------------

constexpr const char EYE_VERTEX_TYPES[] = ".xX!@()*<>";

namespace pattern_codes_detail {

constexpr bool one_of(const char *set, char c)
{
  for (; *set; set++)
    if (*set == c)
      return true;
  return false;
}

}  // namespace pattern_codes_detail

constexpr bool is_eye_vertex_type(char type)
{
  return type != '\0' && pattern_codes_detail::one_of(EYE_VERTEX_TYPES, type);
}
constexpr bool is_marginal_eye_vertex(char type)
{
  return type != '\0' && pattern_codes_detail::one_of("!@()", type);
}
constexpr bool is_vital_eye_vertex(char type)
{
  return type != '\0' && pattern_codes_detail::one_of("@()*<>", type);
}

// ---------------------------------------------------------------------------
// The check that ties a generated initialiser to its record struct.
//
// The compiler writes every record with designated initialisers, one per
// field in declaration order, so a renamed, reordered or removed field
// fails to build.  A field added to the struct would silently start at
// zero, so each generated unit also asserts
//   static_assert(aggregate_field_count<struct pattern>() == N)
// with N the number of fields the compiler wrote.  The count is the largest
// number of braced initialisers the aggregate accepts: with one pair of
// braces per initialiser none can spill into the next field, and an array
// field takes one.
// ---------------------------------------------------------------------------

namespace pattern_codes_detail {

// Converts to any field type; only named in unevaluated requirements.
struct any_field {
  template <class T>
  constexpr operator T() const noexcept;
};

template <class T, std::size_t... I>
constexpr bool initialisable_with(std::index_sequence<I...>)
{
  return requires { T{{((void)I, any_field{})}...}; };
}

}  // namespace pattern_codes_detail

template <class T, std::size_t N = 0>
constexpr std::size_t aggregate_field_count()
{
  if constexpr (pattern_codes_detail::initialisable_with<T>(std::make_index_sequence<N + 1>{}))
    return aggregate_field_count<T, N + 1>();
  else
    return N;
}
