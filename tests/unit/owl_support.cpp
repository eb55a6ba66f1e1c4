/*
 * Puts one owl question about a stone and returns the answer as a line of text. setup_owl places
 * the position; owl_query then runs the analysis again for the colour of the stone asked about, so
 * one position can serve questions about both sides. The node count of a query stays in a
 * file-level variable until last_owl_nodes fetches it.
 */
#include "owl_support.h"

#include "reading_queries.h"

const char *const owl_dead_stone =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    "X X X X X . . . .\n"
    ". X . O X . . . .\n";

const char *const owl_two_eyes =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    "X X X X . . . . .\n"
    ". X . X X . . . .\n";

const char *const owl_corner_three =
    "X X X X X X X X X\n"
    "X . X X . X X . X\n"
    "X X X X X X X X X\n"
    "X X X X X X X X X\n"
    "X . X X . X X . X\n"
    "X X X X X X X X X\n"
    "X X X X X X X X X\n"
    "O O O O X . X X X\n"
    ". . . O X X X X X\n";

namespace {

int nodes_of_last_query = 0;

}  // namespace

void setup_owl(const std::string &diagram)
{
  setup_analysis(diagram);
}

std::string owl_query(const std::string &routine, const char *point)
{
  Vertex v = vertex(point);
  // The board test comes first because p may not be indexed with a point off the board.
  if (!ON_BOARD(v.i, v.j) || p[v.i][v.j] == EMPTY)
    return "error: no stone at " + std::string(point);
  examine_position(p[v.i][v.j], EXAMINE_DRAGONS_WITHOUT_OWL);
  int mi = -1, mj = -1, certain = 1;
  // The query's own cost is the difference of two counter readings, so nodes from earlier queries
  // don't count.
  int before = get_owl_node_counter();
  int code;
  if (routine == "owl_attack")
    code = owl_attack(v.i, v.j, &mi, &mj, &certain);
  else if (routine == "owl_defend")
    code = owl_defend(v.i, v.j, &mi, &mj, &certain);
  else
    return "error: unknown routine " + routine;
  // The error returns above skip this line and leave the previous query's count in place.
  nodes_of_last_query = get_owl_node_counter() - before;
  return format_answer(code, mi, mj) + (certain ? "" : " uncertain");
}

int last_owl_nodes()
{
  return nodes_of_last_query;
}
