// A modest Monte-Carlo player of 9x9 Go over the first version of GTP: the
// yardstick of bench/vs_mc.py.  Its moves come from the tree search of
// tools/montecarlo/ with the game's komi; it never resigns, and it passes
// when its best move wins less than a few percent of its games or when no
// legal move is left that does not fill an own eye.
//
// Usage: mc_player [--playouts N] [--seed N]
//
// Commands: boardsize 9 (another size is refused), komi K, black V,
// white V (V a vertex such as E5, or pass; an illegal move is refused),
// genmove_black, genmove_white, name, version, quit.  An answer is "="
// (or "?" for an error), the optional command id, the text and a blank line.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "mc_search.h"

namespace {

constexpr const char *LETTERS = "ABCDEFGHJ";  // the columns, I skipped
constexpr double PASS_RATE = 0.05;             // below this winning rate it passes

struct Options {
  long playouts = 5000;
  unsigned long seed = 1;
};

// The game as the player knows it: the board, the komi and the passes in a
// row that ended it so far.
struct Game {
  mc::Board board;
  double komi = 0;
  int passes = 0;

  void clear()
  {
    board.clear();
    passes = 0;
  }
  void play(int p, int c)
  {
    board.play(p, c);
    passes = p == mc::PASS ? passes + 1 : 0;
  }
};

std::string vertex_text(int p)
{
  if (p == mc::PASS)
    return "pass";
  int r = p / mc::W - 1, c = p % mc::W - 1;
  char text[16];
  std::snprintf(text, sizeof text, "%c%d", LETTERS[c], mc::N - r);
  return text;
}

// The point of a vertex, PASS for "pass", -1 for anything else.
int parse_vertex(std::string text)
{
  for (char &ch : text)
    ch = (char)std::toupper((unsigned char)ch);
  if (text == "PASS")
    return mc::PASS;
  if (text.size() < 2 || text.size() > 3)
    return -1;
  std::string letters = LETTERS;
  auto c = letters.find(text[0]);
  if (c == std::string::npos)
    return -1;
  int row = 0;
  for (size_t k = 1; k < text.size(); k++) {
    if (text[k] < '0' || text[k] > '9')
      return -1;
    row = row * 10 + (text[k] - '0');
  }
  if (row < 1 || row > mc::N)
    return -1;
  return mc::at(mc::N - row, (int)c);
}

// The move of c: the search's best, or a pass when it is hopeless.
int choose_move(const Game &game, int c, const Options &options, mc::Rng &rng)
{
  mc::Search_options search;
  search.playouts = options.playouts;
  search.komi = game.komi;
  search.passes = game.passes > 0 ? 1 : 0;
  std::vector<mc::Move_value> moves = mc::search(game.board, c, search, rng);
  const mc::Move_value &best = mc::best_move(moves);
  if (best.visits == 0 || best.wins / best.visits < PASS_RATE)
    return mc::PASS;
  return best.move;
}

void answer(bool ok, const std::string &id, const std::string &text)
{
  std::string line = (ok ? "=" : "?") + id;
  if (!text.empty())
    line += " " + text;
  std::printf("%s\n\n", line.c_str());
  std::fflush(stdout);
}

bool parse_options(int argc, char **argv, Options *options)
{
  for (int k = 1; k < argc; k++) {
    std::string arg = argv[k];
    if (k + 1 >= argc)
      return false;
    char *end = nullptr;
    long value = std::strtol(argv[++k], &end, 10);
    if (*end != '\0' || value < 1)
      return false;
    if (arg == "--playouts")
      options->playouts = value;
    else if (arg == "--seed")
      options->seed = (unsigned long)value;
    else
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv)
{
  Options options;
  if (!parse_options(argc, argv, &options)) {
    std::fprintf(stderr, "usage: mc_player [--playouts N] [--seed N]\n");
    return 2;
  }
  mc::Rng rng(options.seed);
  Game game;
  game.clear();
  std::string line;
  while (std::getline(std::cin, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string id, command, argument;
    if (!(in >> command))
      continue;
    if (command.find_first_not_of("0123456789") == std::string::npos) {
      id = command;
      if (!(in >> command))
        continue;
    }
    in >> argument;
    if (command == "quit") {
      answer(true, id, "");
      break;
    }
    if (command == "name")
      answer(true, id, "mc_player");
    else if (command == "version")
      answer(true, id, "1");
    else if (command == "boardsize") {
      bool nine = argument == std::to_string(mc::N);
      if (nine)
        game.clear();
      answer(nine, id, nine ? "" : "unacceptable size");
    }
    else if (command == "komi") {
      char *end = nullptr;
      double komi = std::strtod(argument.c_str(), &end);
      bool ok = !argument.empty() && *end == '\0';
      if (ok)
        game.komi = komi;
      answer(ok, id, ok ? "" : "komi not a number");
    }
    else if (command == "black" || command == "white") {
      int c = command == "black" ? mc::BLACK : mc::WHITE;
      int p = parse_vertex(argument);
      bool ok = p >= 0 && game.board.legal(p, c);
      if (ok)
        game.play(p, c);
      answer(ok, id, ok ? "" : "illegal move");
    }
    else if (command == "genmove_black" || command == "genmove_white") {
      int c = command == "genmove_black" ? mc::BLACK : mc::WHITE;
      int p = choose_move(game, c, options, rng);
      game.play(p, c);
      answer(true, id, vertex_text(p));
    }
    else
      answer(false, id, "unknown command");
  }
  return 0;
}
