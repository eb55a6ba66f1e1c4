// The GMP mode: one game against a peer over the Go Modem Protocol on
// standard input and output.  Standard output carries the packets and
// nothing else; every message goes to the error stream.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "gmp.h"
#include "interface.h"
#include "liberty.h"

namespace {

// The game as the driver keeps it.
struct gmp_game {
  Gameinfo gameinfo;
  SGFTree tree;                 // the record tree: root with SZ, KM, HA and the moves
  SGFNode *curnode = nullptr;   // the node the next move is added after
  int mycolor = WHITE;          // the engine's colour
  int passes = 0;               // consecutive passes
  int moves_played = 0;         // the move number
};

[[noreturn]] void fail_before_game(const char *text)
{
  std::fprintf(stderr, "quorvin-gmp: Error \"%s\" occurred.\n", text);
  std::exit(EXIT_FAILURE);
}

// Negotiates the game; a link error or an unexpected result ends the
// process.
void wait_for_new_game(Gmp *ge)
{
  const char *error = nullptr;
  GmpResult result = gmp_nothing;
  while (!time_to_die && (result == gmp_nothing || result == gmp_reset))
    result = gmp_check(ge, 1, nullptr, nullptr, &error);
  if (result == gmp_err)
    fail_before_game(error ? error : "");
  if (result != gmp_newGame) {
    std::fprintf(stderr, "quorvin-gmp: Expecting a newGame, got %s\n", gmp_resultString(result));
    std::exit(EXIT_FAILURE);
  }
}

// Sets up the negotiated game: board size, handicap stones and komi.  A
// board size or handicap the engine cannot hold ends the process like a
// link error.
void start_game(Gmp *ge, gmp_game &g)
{
  int size = gmp_size(ge);
  int handicap = gmp_handicap(ge);
  if (size < MIN_BOARD || size > MAX_BOARD) {
    char text[80];
    std::snprintf(text, sizeof text, "Board size %d is not supported.", size);
    fail_before_game(text);
  }
  if (handicap < 0 || handicap > MAX_HANDICAP) {
    char text[80];
    std::snprintf(text, sizeof text, "Handicap %d is not supported.", handicap);
    fail_before_game(text);
  }
  quorvin_clear_position(&g.gameinfo.position, size);
  sgfOverwritePropertyInt(g.tree.root, "SZ", size);
  g.gameinfo.handicap = handicap;
  if (handicap > 1)
    g.gameinfo.komi = 0.5;
  game_komi = g.gameinfo.komi;
  sgfOverwritePropertyFloat(g.tree.root, "KM", g.gameinfo.komi);
  TRACE("size=%d, handicap=%d, komi=%f\n", size, handicap, (double)g.gameinfo.komi);

  sgffile_write_gameinfo(&g.gameinfo, "gmp");
  g.gameinfo.handicap = quorvin_sethand(&g.gameinfo.position, handicap, g.tree.root);
  sgfOverwritePropertyInt(g.tree.root, "HA", g.gameinfo.handicap);
  g.curnode = g.tree.root;

  g.mycolor = gmp_iAmWhite(ge) == 1 ? WHITE : BLACK;
  g.gameinfo.to_move = g.gameinfo.handicap ? WHITE : BLACK;
  g.passes = 0;
  g.moves_played = 0;
}

// Adds a move (a pass is (-1, -1)) to the record tree after the current
// node.
void add_to_tree(gmp_game &g, int i, int j, int color)
{
  g.curnode = sgfAddPlay(g.curnode, color, i, j);
}

// A move of the peer the engine may play: on the board, on an empty point,
// legal for the peer's colour.
bool acceptable_peer_move(gmp_game &g, int i, int j, int color)
{
  Position *pos = &g.gameinfo.position;
  if (i < 0 || i >= pos->boardsize || j < 0 || j >= pos->boardsize) {
    std::fprintf(stderr, "Quorvin: the gmp client's move is not on the board\n");
    return false;
  }
  if (pos->board[i][j] != EMPTY) {
    std::fprintf(stderr, "Quorvin: the gmp client played on an occupied point\n");
    return false;
  }
  if (!quorvin_is_legal(pos, i, j, color)) {
    std::fprintf(stderr, "Quorvin: the gmp client's move is illegal\n");
    return false;
  }
  return true;
}

// Takes back n moves by replaying the record's main line; nothing changes
// when there are not that many.
void undo_moves(gmp_game &g, int n)
{
  if (n > g.moves_played) {
    std::fprintf(stderr, "Quorvin: %s UNDO: already at the beginning of game tree\n",
                 "play_gmp");
    return;
  }
  if (n <= 0)
    return;
  int until = g.moves_played - n + 1;
  SGFNode *after = g.curnode;
  int color = quorvin_play_sgftree(&g.gameinfo.position, g.tree.root, &until, &after);
  g.curnode = after;
  g.gameinfo.to_move = color;
  g.moves_played -= n;
}

// The peer's turn: false when the game ends with the link's error path.
bool peer_move(Gmp *ge, gmp_game &g)
{
  int x, y;
  const char *error = nullptr;
  for (;;) {
    GmpResult result = gmp_check(ge, 1, &x, &y, &error);
    int color = g.gameinfo.to_move;
    switch (result) {
    case gmp_undo:
      undo_moves(g, x);
      if (g.gameinfo.to_move == g.mycolor)
        return true;
      continue;
    case gmp_pass:
      g.passes++;
      add_to_tree(g, -1, -1, color);
      quorvin_play_move(&g.gameinfo.position, -1, -1, color);
      sgffile_move_made(-1, -1, color, 0);
      g.moves_played++;
      break;
    case gmp_move: {
      int i = y;
      int j = x;
      if (!acceptable_peer_move(g, i, j, color))
        return false;
      g.passes = 0;
      add_to_tree(g, i, j, color);
      TRACE("\nyour move: %m\n\n", i, j);
      quorvin_play_move(&g.gameinfo.position, i, j, color);
      sgffile_move_made(i, j, color, 0);
      g.moves_played++;
      break;
    }
    case gmp_nothing:
      if (time_to_die)
        return false;
      continue;
    default:
      // An error, or a new negotiation in the middle of the game.
      return false;
    }
    g.gameinfo.to_move = OTHER_COLOR(color);
    return true;
  }
}

void engine_move(Gmp *ge, gmp_game &g)
{
  int i, j;
  int color = g.mycolor;
  int value = quorvin_genmove(&g.gameinfo.position, &i, &j, color, g.moves_played);
  g.moves_played++;
  quorvin_play_move(&g.gameinfo.position, i, j, color);
  add_to_tree(g, i, j, color);
  if (value < 0) {
    gmp_sendPass(ge);
    sgffile_move_made(-1, -1, color, value);
    g.passes++;
  }
  else {
    gmp_sendMove(ge, j, i);
    sgffile_move_made(i, j, color, value);
    g.passes = 0;
    TRACE("\nmy move: %m\n\n", i, j);
  }
  g.gameinfo.to_move = OTHER_COLOR(color);
}

// After the game: the final pass, the result, and polling until the peer
// closes the link.
void finish_game(Gmp *ge, gmp_game &g)
{
  gmp_sendPass(ge);
  if (!quiet)
    std::fprintf(stderr, "Game over - waiting for client to shut us down\n");
  sgffile_close_file();
  quorvin_who_wins(&g.gameinfo.position, g.mycolor, g.gameinfo.komi, stderr);
  score = estimate_score(g.gameinfo.komi, nullptr, nullptr);
  sgfWriteResult(g.tree.root, score, 1);

  while (!time_to_die) {
    const char *error = nullptr;
    GmpResult result = gmp_check(ge, 1, nullptr, nullptr, &error);
    if (!quiet)
      std::fprintf(stderr, "Message %d from gmp\n", (int)result);
    if (result == gmp_err)
      break;
  }
  if (!quiet)
    std::fprintf(stderr, "quorvin going down\n");
}

}  // namespace

void play_gmp(int boardsize)
{
  gmp_game g;
  gameinfo_clear(&g.gameinfo, boardsize);
  sgftree_clear(&g.tree);
  sgftreeCreateHeaderNode(&g.tree, boardsize, g.gameinfo.komi);
  // The peer ends the link by closing it, perhaps while a resend is on its
  // way: the write then fails instead of ending the process, and the next
  // read sees the end of input.
  std::signal(SIGPIPE, SIG_IGN);
  Gmp *ge = gmp_create(0, 1);
  TRACE("board size=%d\n", boardsize);

  gmp_startGame(ge, -1, -1, 5.5, chinese_rules ? -1 : 0, -1);
  wait_for_new_game(ge);
  start_game(ge, g);

  while (g.passes <= 1 && !time_to_die) {
    if (g.gameinfo.to_move == g.mycolor)
      engine_move(ge, g);
    else if (!peer_move(ge, g)) {
      std::fprintf(stderr, "Quorvin: Sorry, error from gmp client\n");
      sgffile_close_file();
      gmp_destroy(ge);
      sgftree_free(&g.tree);
      return;
    }
  }
  finish_game(ge, g);
  gmp_destroy(ge);
  sgftree_free(&g.tree);
}
