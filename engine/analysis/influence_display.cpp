// The influence as a person or a test driver reads it: the two influence
// maps and the region codes copied out for the GTP commands, and the
// prints of a record's tables and regions on the error stream, by the bits
// of printmoyo.
#include <cstdio>
#include <initializer_list>

#include "influence_internal.h"
#include "io.h"
#include "quorvin.h"

namespace {

// The tests run from the strongest claim to the weakest and the first owner found wins, so a point
// that is both White's territory and White's moyo gets 3, not 2. The sign carries the colour,
// positive for White. Moyo is judged by whose_moyo, not by the stricter whose_moyo_restricted, so
// a point can have a moyo code here and still belong to no numbered moyo region.
int region_code(const struct influence_data *q, int i, int j)
{
  if (int t = whose_territory(q, i, j); t != EMPTY)
    return t == WHITE ? INFLUENCE_WHITE_TERRITORY : INFLUENCE_BLACK_TERRITORY;
  if (int y = whose_moyo(q, i, j); y != EMPTY)
    return y == WHITE ? INFLUENCE_WHITE_MOYO : INFLUENCE_BLACK_MOYO;
  if (int a = whose_area(q, i, j); a != EMPTY)
    return a == WHITE ? INFLUENCE_WHITE_AREA : INFLUENCE_BLACK_AREA;
  return 0;
}

}  // namespace

void retrieve_influence(const struct influence_data *q,
                        float white_influence[MAX_BOARD][MAX_BOARD],
                        float black_influence[MAX_BOARD][MAX_BOARD],
                        int influence_regions[MAX_BOARD][MAX_BOARD])
{
  // Only the board in use is written; entries of the caller's arrays beyond board_size keep
  // whatever they held.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      white_influence[i][j] = q->white_influence[i][j];
      black_influence[i][j] = q->black_influence[i][j];
      influence_regions[i][j] = region_code(q, i, j);
    }
}

// This recomputes the shared initial record rather than just reading it, so the kept move
// influence and territory deltas are lost as well.
void get_initial_influence(int color, int dragons_known,
                           float white_influence[MAX_BOARD][MAX_BOARD],
                           float black_influence[MAX_BOARD][MAX_BOARD],
                           int influence_regions[MAX_BOARD][MAX_BOARD])
{
  compute_initial_influence(color, dragons_known);
  retrieve_influence(&initial_influence, white_influence, black_influence, influence_regions);
}

int get_move_influence(int i, int j, int color, char saved_stones[MAX_BOARD][MAX_BOARD],
                       float white_influence[MAX_BOARD][MAX_BOARD],
                       float black_influence[MAX_BOARD][MAX_BOARD],
                       int influence_regions[MAX_BOARD][MAX_BOARD])
{
  // Leaving before the copy keeps the caller's arrays untouched for an illegal move, when the
  // record describes no move.
  if (!compute_move_influence(i, j, color, saved_stones))
    return 0;
  retrieve_influence(&move_influence, white_influence, black_influence, influence_regions);
  return 1;
}

void print_initial_influence(int color, int dragons_known)
{
  compute_initial_influence(color, dragons_known);
  print_influence(&initial_influence, dragons_known);
}

int print_move_influence(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  if (!compute_move_influence(m, n, color, saved_stones))
    return 0;
  // compute_move_influence takes no dragons_known argument, so the flag is fixed here;
  // print_influence uses it only to word the headings.
  print_influence(&move_influence, 1);
  return 1;
}

// ---------------------------------------------------------------------------
// The prints
// ---------------------------------------------------------------------------

void print_numeric_influence(const struct influence_data *q,
                             const float values[MAX_BOARD][MAX_BOARD], const char *format,
                             int draw_stones, int mark_epsilon)
{
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++) {
      // The test reads the record's own board, so a stone judged dead shows its number like an
      // empty point. A stone fills four characters, the same as a three-wide number and the space
      // after it.
      if (draw_stones && q->p[i][j] == WHITE)
        std::fputs("  O ", stderr);
      else if (draw_stones && q->p[i][j] == BLACK)
        std::fputs("  X ", stderr);
      else {
        float v = values[i][j];
        // Rounded by "%3.0f", a value of 0.3 would look like a true 0; "eps" keeps the two apart.
        // Exactly 0 and values from 1 up still print as numbers.
        if (mark_epsilon && v > 0.0f && v < 1.0f)
          std::fputs("eps", stderr);
        else
          std::fprintf(stderr, format, (double)v);
        std::fputs(" ", stderr);
      }
    }
    std::fputs("\n", stderr);
  }
  std::fputs("\n", stderr);
}

void print_influence_areas(const struct influence_data *q)
{
  start_draw_board();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      // Both stay 0 for a point that nobody owns; stones set the letter but keep colour 0.
      int c = 0;
      int color = 0;
      if (q->p[i][j] == WHITE)
        c = 'O';
      else if (q->p[i][j] == BLACK)
        c = 'X';
      else if (int t = whose_territory(q, i, j); t != EMPTY) {
        // Territory, moyo and area share the letters o and x, so only the colour number tells the
        // three apart.
        c = t == WHITE ? 'o' : 'x';
        color = 6;
      }
      else if (int y = whose_moyo(q, i, j); y != EMPTY) {
        c = y == WHITE ? 'o' : 'x';
        color = 3;
      }
      else if (int a = whose_area(q, i, j); a != EMPTY) {
        c = a == WHITE ? 'o' : 'x';
        color = 1;
      }
      draw_color_char(i, j, c, color);
    }
  end_draw_board();
}

namespace {

// The white and then the black table of one kind under their headings
// ("white strength:", or with the label "white influence (dragons known):").
void print_colour_tables(const struct influence_data *q, const char *kind, const char *label,
                         const float white[MAX_BOARD][MAX_BOARD],
                         const float black[MAX_BOARD][MAX_BOARD], const char *format,
                         int draw_stones, int mark_epsilon)
{
  for (int color : {WHITE, BLACK}) {
    if (label)
      std::fprintf(stderr, "%s %s (%s):\n", color_to_string(color), kind, label);
    else
      std::fprintf(stderr, "%s %s:\n", color_to_string(color), kind);
    print_numeric_influence(q, color == WHITE ? white : black, format, draw_stones,
                            mark_epsilon);
  }
}

}  // namespace

// Each bit is tested on its own and the sections come out in this fixed order: 0x30 prints the
// influence values, then the regions. With none of these bits set nothing is printed.
void print_influence(const struct influence_data *q, int dragons_known)
{
  const char *label = dragons_known ? "dragons known" : "dragons unknown";
  if (printmoyo & PRINTMOYO_ATTENUATION)
    print_colour_tables(q, "attenuation", label, q->white_attenuation, q->black_attenuation,
                        "%3.2f", 0, 0);
  if (printmoyo & PRINTMOYO_PERMEABILITY)
    print_colour_tables(q, "permeability", nullptr, q->white_permeability,
                        q->black_permeability, "%3.1f", 0, 0);
  // Stones are not drawn over this table because they are sources themselves, and their letters
  // would hide the strengths.
  if (printmoyo & PRINTMOYO_STRENGTH)
    print_colour_tables(q, "strength", nullptr, q->white_strength, q->black_strength, "%3.0f",
                        0, 1);
  if (printmoyo & PRINTMOYO_VALUES)
    print_colour_tables(q, "influence", label, q->white_influence, q->black_influence, "%3.0f",
                        1, 1);
  if (printmoyo & PRINTMOYO_REGIONS) {
    std::fprintf(stderr, "influence regions (%s):\n", label);
    print_influence_areas(q);
  }
}

void print_chosen_move_influence(const struct influence_data *q, int dragons_known)
{
  constexpr int sections = PRINTMOYO_ATTENUATION | PRINTMOYO_PERMEABILITY | PRINTMOYO_STRENGTH
                           | PRINTMOYO_VALUES | PRINTMOYO_REGIONS;
  // print_influence reads the global printmoyo, so the default sections are switched on there for
  // one call and the saved value is put back afterwards. With printmoyo at 0x1 no section bit is
  // set, it becomes 0x31 for the print, and it ends at 0x1 again.
  int saved = printmoyo;
  if (!(printmoyo & sections))
    printmoyo |= PRINTMOYO_VALUES | PRINTMOYO_REGIONS;
  print_influence(q, dragons_known);
  printmoyo = saved;
}
