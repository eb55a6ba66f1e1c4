// The batch modes on one game: the engine playing itself from a few random
// stones (the benchmark of -b), the analysis of a loaded game's position,
// and the scoring of a loaded game (--score).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "interface.h"
#include "liberty.h"
#include "qv_utils.h"
#include "random.h"

namespace {

const char *color_name(int color)
{
  return color == WHITE ? "White" : "Black";
}

// Sums of the reading statistics over the moves of a solo game.
struct solo_totals {
  long long nodes = 0;
  long long positions_entered = 0;
  long long position_hits = 0;
  long long read_results_entered = 0;
  long long hash_collisions = 0;
  long long owl_nodes = 0;

  void add_last_generation()
  {
    nodes += stats.nodes;
    positions_entered += stats.position_entered;
    position_hits += stats.position_hits;
    read_results_entered += stats.read_result_entered;
    hash_collisions += stats.hash_collisions;
    owl_nodes += get_owl_node_counter();
  }
};

// One coordinate of a random opening stone: 0 to size - 2, the two draws
// taken in this order.
int random_coordinate(int size)
{
  int near_edge = qv_rand() % 4;
  int spread = qv_rand() % (size - 4);
  return near_edge + spread;
}

// The random opening of a solo game: `stones` legal stones, alternating
// colours from the colour to move, each recorded as a move of the game.
void place_random_stones(Gameinfo *gameinfo, int stones)
{
  int size = gameinfo->position.boardsize;
  for (int k = 0; k < stones; k++) {
    int i, j;
    do {
      i = random_coordinate(size);
      j = random_coordinate(size);
    } while (!quorvin_is_legal(&gameinfo->position, i, j, gameinfo->to_move));
    gameinfo_play_move(gameinfo, i, j, gameinfo->to_move);
  }
}

void print_solo_report(int moves_played, double seconds, const solo_totals &t)
{
  std::printf("%10d moves played in %0.3f seconds\n", moves_played, seconds);
  if (moves_played > 0)
    std::printf("%10.3f seconds/move\n", seconds / moves_played);
  std::printf("%10lld nodes\n", t.nodes);
  std::printf("%10lld positions entered\n", t.positions_entered);
  std::printf("%10lld position hits\n", t.position_hits);
  std::printf("%10lld read results entered\n", t.read_results_entered);
  std::printf("%10lld hash collisions\n", t.hash_collisions);
  std::printf("%10lld owl nodes\n", t.owl_nodes);
}

// "Black wins by 3.5 points", "White wins by ..." or "Jigo".
void format_winner(float game_score, char *text, int size)
{
  if (game_score < 0.0f)
    qv_snprintf(text, size, "Black wins by %1.1f points\n", -game_score);
  else if (game_score > 0.0f)
    qv_snprintf(text, size, "White wins by %1.1f points\n", game_score);
  else
    qv_snprintf(text, size, "Jigo\n");
}

// The letter of the file's result that names the winner of `game_score`.
char winner_letter(float game_score)
{
  if (game_score < 0.0f)
    return 'B';
  if (game_score > 0.0f)
    return 'W';
  return '0';
}

// Compares the score with the root's RE: a winner and a margin ("B+3.5"),
// or a win by resignation ("W+R"), judged by the winner alone.
void compare_with_file_result(SGFNode *root, float game_score)
{
  char *result;
  if (!sgfGetCharProperty(root, "RE", &result))
    return;
  char letter;
  float margin;
  if (std::sscanf(result, "%1c%f", &letter, &margin) == 2) {
    std::printf("Result from file: %1.1f\n", margin);
    std::printf("Quorvin result and result from file are ");
    bool same = margin == std::fabs(game_score) && letter == winner_letter(game_score);
    std::printf(same ? "identical\n" : "different\n");
  }
  else if (std::strlen(result) >= 3 && result[2] == 'R') {
    std::printf("Result from file: Resign\n");
    std::printf("Quorvin result and result from file are ");
    std::printf(result[0] == winner_letter(game_score) ? "identical\n" : "different\n");
  }
}

// Plays the loaded game out on the engine's board with conservative moves
// until two passes in a row, appending the moves to the tree and the
// record.  Returns the number of passes that ended it (below 2 when the
// move limit stopped it first); *color becomes the colour to move.
int play_out_game(SGFTree *tree, Gameinfo *gameinfo, int *color)
{
  int passes = 0;
  while (passes < 2 && gameinfo->move_number <= 9999) {
    int i, j;
    movenum = gameinfo->move_number;
    int value = genmove_conservative(&i, &j, *color);
    play_move(i, j, *color);
    if (value < 0) {
      passes++;
      gprintf("%d %s move : PASS!\n", gameinfo->move_number, color_to_string(*color));
    }
    else {
      passes = 0;
      gprintf("%d %s move %m\n", gameinfo->move_number, color_to_string(*color), i, j);
    }
    sgffile_move_made(i, j, *color, value);
    sgftreeAddPlay(tree, nullptr, *color, i, j);
    gameinfo->move_number++;
    *color = OTHER_COLOR(*color);
  }
  return passes;
}

// The final score of a game played out: its winner line on standard
// output, as a comment in the tree and the record, compared with the
// file's result, and written as the root's result.
void report_final_score(SGFTree *tree, float game_score)
{
  score = game_score;
  char text[64];
  format_winner(game_score, text, sizeof text);
  std::printf("%s", text);
  sgftreeAddComment(tree, nullptr, text);
  sgffile_write_comment(text);
  compare_with_file_result(tree->root, game_score);
  sgfWriteResult(tree->root, game_score, 1);
}

}  // namespace

int play_solo(Gameinfo *gameinfo, int moves)
{
  int stones = 6 + (int)(2 * (long long)qv_rand() % 5);
  sgffile_write_gameinfo(gameinfo, "solo");
  if (gameinfo->position.boardsize >= 7)
    place_random_stones(gameinfo, stones);

  game_komi = gameinfo->komi;
  double start = qv_gettimeofday();
  solo_totals totals;
  int passes = 0;
  int played = 0;
  while (played < moves && passes < 2 && !time_to_die) {
    reset_owl_node_counter();
    int i, j;
    int color = gameinfo->to_move;
    int value = quorvin_genmove(&gameinfo->position, &i, &j, color, gameinfo->move_number);
    gameinfo_play_move(gameinfo, i, j, color);
    played++;
    if (value < 0) {
      passes++;
      std::printf("%s(%d): Pass\n", color_name(color), gameinfo->move_number);
    }
    else {
      passes = 0;
      gprintf("%s(%d): %m\n", color_name(color), gameinfo->move_number, i, j);
    }
    totals.add_last_generation();
  }
  double seconds = qv_gettimeofday() - start;

  quorvin_who_wins(&gameinfo->position, 0, gameinfo->komi, stdout);
  print_solo_report(played, seconds, totals);
  return 1;
}

namespace {

// Loads the game's header, records it under `mode` and replays the game up
// to `until`; the colour to move, or EMPTY when the game cannot be loaded.
int load_game(SGFNode *root, Gameinfo *gameinfo, const char *until, const char *mode)
{
  if (!gameinfo_load_sgfheader(gameinfo, root))
    return EMPTY;
  sgffile_write_gameinfo(gameinfo, mode);
  return gameinfo_play_sgftree(gameinfo, root, until);
}

}  // namespace

int load_and_analyze_sgf_file(SGFNode *root, Gameinfo *gameinfo, const char *until,
                              int benchmark)
{
  int color = load_game(root, gameinfo, until, "load and analyze");
  if (color == EMPTY)
    return 0;
  game_komi = gameinfo->komi;
  movenum = gameinfo->move_number;

  int i, j;
  if (benchmark) {
    for (int n = 0; n < benchmark; n++) {
      genmove(&i, &j, color);
      color = OTHER_COLOR(color);
    }
    return 1;
  }

  genmove(&i, &j, color);
  const char *who = color == WHITE ? "white (o)" : "black (X)";
  if (i == -1)
    gprintf("%s move: PASS!\n", who);
  else {
    gprintf("%s move %m\n", who, i, j);
    quorvin_play_move(&gameinfo->position, i, j, color);
  }
  sgffile_move_made(i, j, color, 0);
  return 1;
}

int load_and_score_sgf_file(SGFTree *tree, Gameinfo *gameinfo, const char *until)
{
  ASSERT1(tree && tree->root, -1, -1);
  int color = load_game(tree->root, gameinfo, until, "load and score");
  if (color == EMPTY)
    return 0;
  doing_scoring = 1;
  float komi = gameinfo->komi;
  game_komi = komi;

  bool aftermath = until && std::strcmp(until, "aftermath") == 0;
  bool end = until && std::strcmp(until, "end") == 0;
  if (aftermath || end) {
    playout_settings_guard settings;
    Position before;
    store_position(&before);
    int passes = play_out_game(tree, gameinfo, &color);
    if (passes >= 2 && aftermath) {
      static int status[MAX_BOARD][MAX_BOARD];
      report_final_score(tree, score_after_playout(&before, color, komi, status));
    }
    else if (passes >= 2)
      report_final_score(tree, estimate_score(komi, nullptr, nullptr));
  }
  doing_scoring = 0;
  if (aftermath)
    return 1;

  int i, j;
  movenum = gameinfo->move_number;
  genmove_conservative(&i, &j, color);
  score = estimate_score(komi, nullptr, nullptr);
  std::printf("\n%s seems to win by %1.1f points\n", score < 0.0f ? "B" : "W",
              std::fabs(score));
  return 1;
}
