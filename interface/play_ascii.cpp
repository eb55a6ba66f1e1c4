// The ASCII terminal mode: a person types moves and commands at a prompt,
// the engine answers each move, the board is drawn as text on standard
// output, and the end of a game offers counting, saving and a new game.
// The brelk variant drives the same mode from a text editor: it marks each
// board with a line of its own and leaves out the board drawn after the
// person's moves.
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "interface.h"
#include "liberty.h"
#include "vertex_text.h"
#include "whole_number.h"

namespace {

// Codes that get_command returns. run_command and end_dialog each switch on them, but not on the
// same ones: NEW and COUNT have a meaning only in the dialog after a game, and at the move prompt
// they are reported as invalid commands.
enum commands {
  INVALID = -1,
  END = 0,
  EXIT = 1,
  QUIT = 2,
  RESIGN = 3,
  PASS = 4,
  MOVE = 5,
  FORCE = 6,
  SWITCH = 7,
  PLAY = 8,
  PLAYBLACK = 9,
  PLAYWHITE = 10,
  SETHANDICAP = 11,
  SETBOARDSIZE = 12,
  SETKOMI = 13,
  SETDEPTH = 14,
  INFO = 15,
  DISPLAY = 16,
  SHOWBOARD = 17,
  HELP = 18,
  UNDO = 19,
  COMMENT = 20,
  SCORE = 21,
  CMD_DEAD = 22,
  CMD_BACK = 23,
  CMD_FORWARD = 24,
  CMD_LAST = 25,
  CMD_CAPTURE = 26,
  CMD_DEFEND = 27,
  CMD_HELPDEBUG = 28,
  CMD_SHOWAREA = 29,
  CMD_SHOWMOYO = 30,
  CMD_SHOWTERRI = 31,
  CMD_GOTO = 32,
  CMD_SAVE = 33,
  CMD_SHOWDRAGONS = 34,
  CMD_LISTDRAGONS = 35,
  NNGS = 36,
  SETHURRY = 37,
  SETLEVEL = 38,
  NEW = 39,
  COUNT = 40,
};

// Compared for equality in print_score_estimate. It is put back at the start of each game and when
// the score display is switched off.
constexpr int NO_SCORE_ESTIMATE = 4711;

// ---------------------------------------------------------------------------
// The unit's state (reset as noted)
// ---------------------------------------------------------------------------

int opt_showboard = 1;          // draw the board before each prompt
int showdead = 0;               // dead stones in lower case; cleared after each game
int brelk = 0;                  // the text-editor variant
int current_score_estimate = NO_SCORE_ESTIMATE; // 4711 while no estimate exists
int sgf_initialized = 0;        // the record's header is written for this game
bool nngs_counting = false;     // "nngs" was given: agreement-style counting
int game_boardsize = 0;         // board size set by "boardsize", 0 when none

// Copied from the caller's tree by start_game. Moves, comments, results and saving all work on
// this copy, whose root is a pointer and so leads to the same nodes.
SGFTree sgftree;                // the game's record tree
SGFNode *curnode = nullptr;     // the node the next move is added after

int last_move_i = -1;           // the move drawn in parentheses, -1 when none
int last_move_j = -1;

// Filled by set_handicap_spots and read by point_character, so the spots must be made for the
// current size before a board is drawn.
char hspots[MAX_BOARD][MAX_BOARD]; // background of empty points: '.' or '+'
int hspot_size = 0;             // the board size hspots was made for

// Indexed directly by a status value, so the order of the words must follow the numbering of the
// statuses.
const char *const snames[] = {"dead", "alive", "critical", "unknown"};

// Values outside 0 to 3 also give "unknown", so the table is never read out of bounds.
const char *status_name(int status)
{
  return status >= 0 && status <= 3 ? snames[status] : "unknown";
}

// ---------------------------------------------------------------------------
// Reading commands
// ---------------------------------------------------------------------------

struct command_prefix {
  const char *word;
  // How many leading characters must match. It may be less than the length of the word: "showmoyo"
  // has 6, so "showmo" is enough.
  int length;
  commands code;
};

// Searched from the top, and the first match wins, so a longer word must stand before a shorter
// one that begins it: "playblack" with 9 characters comes before "play" with 4, otherwise every
// "playblack" would be taken as PLAY.
const command_prefix command_table[] = {
  {"playblack", 9, PLAYBLACK}, {"playwhite", 9, PLAYWHITE}, {"showboard", 9, SHOWBOARD},
  {"showdragons", 9, CMD_SHOWDRAGONS}, {"listdragons", 9, CMD_LISTDRAGONS},
  {"boardsize", 9, SETBOARDSIZE}, {"handicap", 8, SETHANDICAP}, {"display", 7, DISPLAY},
  {"helpdebug", 7, CMD_HELPDEBUG}, {"resign", 6, RESIGN}, {"showmoyo", 6, CMD_SHOWMOYO},
  {"showterri", 6, CMD_SHOWTERRI}, {"showarea", 6, CMD_SHOWAREA}, {"depth", 5, SETDEPTH},
  {"switch", 5, SWITCH}, {"komi", 4, SETKOMI}, {"play", 4, PLAY}, {"info", 4, INFO},
  {"force", 4, FORCE}, {"hurry", 5, SETHURRY}, {"level", 5, SETLEVEL}, {"pass", 4, PASS},
  {"nngs", 4, NNGS}, {"save", 3, CMD_SAVE}, {"end", 3, END}, {"move", 3, MOVE},
  {"undo", 3, UNDO}, {"comment", 3, COMMENT}, {"score", 3, SCORE}, {"dead", 3, CMD_DEAD},
  {"capture", 3, CMD_CAPTURE}, {"defend", 3, CMD_DEFEND}, {"exit", 4, EXIT},
  {"quit", 4, QUIT},
};

// Tried only when command_table and the help test have failed. That is why "co" can stand for
// COUNT: "comment" has already matched on "com" by then. In the same way "force" is caught by
// "forc" before "fo" is looked at.
const command_prefix two_letter_table[] = {
  {"ba", 2, CMD_BACK}, {"fo", 2, CMD_FORWARD}, {"la", 2, CMD_LAST},
  {"go", 2, CMD_GOTO}, {"ga", 2, NEW}, {"co", 2, COUNT},
};

// Reads text as a character and a whole number, as "%c%d" reads it (blanks
// and a sign may come before the digits); numbers beyond an int are taken
// as the nearest int.
bool letter_and_number(const char *text, char *letter, int *number)
{
  // The empty text is ruled out first, because text + 1 would then point past its terminator.
  if (!text[0] || !read_whole_number(text + 1, number))
    return false;
  *letter = text[0];
  return true;
}

// Finds the code of a command by trying the readings in a fixed order: a move such as "d4", "?",
// the long words, any other word in "h", then the two-letter forms. Matching is case-sensitive for
// the words. Empty text matches nothing and gives INVALID, which is how "force" without an
// argument is refused.
int get_command(const char *command)
{
  char c;
  int d;
  if (letter_and_number(command, &c, &d)) {
    // A letter that names no column does not make a move, so the text goes on to be tried as a
    // command word.
    if (letter_column((unsigned char)c) >= 0)
      return MOVE;
  }
  if (command[0] == '?')
    return HELP;
  while (*command == ' ' || *command == '\t')
    command++;
  // Only the first p.length characters are compared, so whatever follows them, such as the
  // argument in "handicap 4", does not disturb the match.
  for (const command_prefix &p : command_table)
    if (std::strncmp(command, p.word, p.length) == 0)
      return p.code;
  // This must come after the table, or "handicap", "hurry" and "helpdebug" would all be taken as a
  // request for help.
  if (command[0] == 'h')
    return HELP;
  for (const command_prefix &p : two_letter_table)
    if (std::strncmp(command, p.word, p.length) == 0)
      return p.code;
  return INVALID;
}


// One command of a line: its text without surrounding blanks, and the
// argument after the command word (empty when there is none).
struct command_text {
  std::string text;
  // Everything after the first blank, so it may hold blanks itself: "save my game" gives "my
  // game".
  std::string argument;
};

// Cuts blanks, tabs and line ends from both sides, and leaves those inside the text alone.
std::string trimmed(const std::string &s)
{
  size_t first = s.find_first_not_of(" \t\r\n");
  // Text of blanks only has no first character to keep. Once this test is passed, the search from
  // the end below must find something too.
  if (first == std::string::npos)
    return "";
  size_t last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Splits a line at ";" into its commands; empty commands are dropped.
std::vector<command_text> split_commands(const char *line)
{
  std::vector<command_text> result;
  std::string rest(line);
  size_t start = 0;
  for (;;) {
    size_t end = rest.find(';', start);
    // Without a further ";" the length is npos, which makes substr take the rest of the line. For
    // "d4; pass" the first piece runs from 0 with length 2, and the second starts at 3 and is
    // trimmed to "pass".
    std::string piece = trimmed(rest.substr(start, end == std::string::npos ? end : end - start));
    if (!piece.empty()) {
      command_text c;
      c.text = piece;
      // The piece is already trimmed, so a blank found here lies between the command word and some
      // further text, and the argument is not empty.
      size_t blank = piece.find_first_of(" \t");
      if (blank != std::string::npos)
        c.argument = trimmed(piece.substr(blank));
      result.push_back(c);
    }
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return result;
}

// Reads a line of at most `size` - 1 characters without its newline;
// false at end of input.
bool read_line(char *buffer, int size)
{
  if (!std::fgets(buffer, size, stdin))
    return false;
  // strcspn gives the index of the newline, or of the terminator when the line has none, so the
  // write stays inside the text in both cases.
  buffer[std::strcspn(buffer, "\n")] = '\0';
  return true;
}

// Turns a letter and a number into board indexes. Rows are counted from the top while the typed
// numbers count from the bottom: on a board of 19, number 4 becomes row 19 - 4 = 15 and number 19
// becomes row 0. Returns 0 and leaves *i and *j alone when the text names no point of this board.
int ascii2pos(Position *pos, const char *text, int *i, int *j)
{
  char letter;
  int number;
  if (!letter_and_number(text, &letter, &number))
    return 0;
  int column = letter_column((unsigned char)letter);
  if (column < 0)
    return 0;
  int row = pos->boardsize - number;
  if (column >= pos->boardsize || row < 0 || row >= pos->boardsize || number <= 0)
    return 0;
  *i = row;
  *j = column;
  return 1;
}

// ---------------------------------------------------------------------------
// The board
// ---------------------------------------------------------------------------

void make_letterbar(int boardsize, char *bar)
{
  // Three blanks, as wide as the row number that ascii_showboard prints with " %2d", so that the
  // letters stand above their columns.
  std::strcpy(bar, "   ");
  for (int j = 0; j < boardsize; j++) {
    char piece[3] = {' ', column_letter(j), '\0'};
    if (boardsize > 25)
      std::strcat(bar, piece + 1);
    else
      std::strcat(bar, piece);
  }
}

// Fills hspots with the star points for a board size. Indexes count from 0, so index 3 is the
// fourth line from the edge.
void set_handicap_spots(int boardsize)
{
  // The pattern depends on the size alone, so it is made again only when the size has changed
  // since the last drawing.
  if (hspot_size == boardsize)
    return;
  hspot_size = boardsize;
  std::memset(hspots, '.', sizeof hspots);
  int last = boardsize - 1;
  int middle = boardsize / 2;
  auto star = [](int i, int j) { hspots[i][j] = '+'; };
  if (boardsize == 3) {
    star(1, 1);
    return;
  }
  if (boardsize == 5) {
    star(1, 1);
    star(1, 3);
    star(3, 1);
    star(3, 3);
    star(2, 2);
    return;
  }
  // Size 4 and sizes below 3 get no star points; 3 and 5 were dealt with above.
  if (boardsize < 6)
    return;
  // Corner points lie at index 3 from size 12 up and at index 2 below. Size 19 gives 3 and 18 - 3
  // = 15, size 9 gives 2 and 8 - 2 = 6.
  int edge = boardsize >= 12 ? 3 : 2;
  star(edge, edge);
  star(edge, last - edge);
  star(last - edge, edge);
  star(last - edge, last - edge);
  // An even size has no middle line, so it keeps just the four corner points.
  if (boardsize % 2 == 0)
    return;
  star(middle, middle);
  // The points in the middle of the sides are added for odd sizes from 13. Size 19 has nine points
  // at 3, 9 and 15, while size 11 has five: its corners at 2 and 8 and the centre at 5.
  if (boardsize >= 13) {
    star(edge, middle);
    star(last - edge, middle);
    star(middle, edge);
    star(middle, last - edge);
  }
}

// The character of one point of the board.
char point_character(Position *pos, int i, int j)
{
  int c = pos->board[i][j];
  // Dead stones are told apart only while showdead is set. The status is whatever the last
  // analysis or a change by the person left in dragon.
  bool dead = showdead && dragon[i][j].matcher_status == DEAD;
  switch (c) {
  case EMPTY:
    return hspots[i][j];
  case WHITE:
    return dead ? 'o' : 'O';
  case BLACK:
    return dead ? 'x' : 'X';
  // A value that is none of the three colours means the position is damaged, so the program ends
  // instead of drawing a wrong board.
  default:
    std::fprintf(stderr, "Illegal board value %d\n", c);
    std::exit(EXIT_FAILURE);
  }
}

// A positive estimate favours White and a negative one Black, so -3 prints as Black ahead by 3.
// The "no estimate" value has to be tested first, since it would otherwise count as a large lead
// for White.
void print_score_estimate()
{
  if (current_score_estimate == NO_SCORE_ESTIMATE)
    std::printf("    No score estimate is available yet.\n");
  else if (current_score_estimate < 0)
    std::printf("    Estimated score: Black is ahead by %d\n", -current_score_estimate);
  else if (current_score_estimate == 0)
    std::printf("    Estimated score: Even!\n");
  else
    std::printf("    Estimated score: White is ahead by %d\n", current_score_estimate);
}

// Draws the board with the captures, the estimate if wanted, and row numbers on both sides. It
// reads showdead, the last move and hspots from the unit's state, so these must be up to date
// before the call.
void ascii_showboard(Position *pos)
{
  int size = pos->boardsize;
  set_handicap_spots(size);
  // Up to 25 columns take two characters each after the three blanks: 3 + 2 * 25 = 53 and the
  // terminator.
  char letterbar[64];
  make_letterbar(size, letterbar);

  std::fflush(stdout);
  std::printf("\n");
  // The position counts the stones each colour has lost, so the black stones lost are White's
  // captures, and the other way round.
  std::printf("    White has captured %d pieces\n", pos->black_captured);
  std::printf("    Black has captured %d pieces\n", pos->white_captured);
  if (showscore)
    print_score_estimate();
  std::printf("\n");
  if (brelk)
    std::printf("BRELK1\n");
  std::printf("%s\n", letterbar);

  for (int i = 0; i < size; i++) {
    std::printf(" %2d", size - i);
    // Set after the parenthesised stone, whose closing bracket takes the place of the blank that
    // normally stands before the next item.
    bool after_last_move = false;
    for (int j = 0; j < size; j++) {
      char c = point_character(pos, i, j);
      if (i == last_move_i && j == last_move_j) {
        std::printf("(%c)", c);
        after_last_move = true;
      }
      else {
        // A plain point is a blank and a character, two in all, while "(X)" takes three. Leaving
        // out the next blank puts the following columns back in line.
        std::printf(after_last_move ? "%c" : " %c", c);
        after_last_move = false;
      }
    }
    // The number at the right edge follows the same rule: it loses its blank when the last move
    // lies in the last column.
    if (size > 10)
      std::printf(after_last_move ? "%2d" : " %2d", size - i);
    else
      std::printf(after_last_move ? "%1d" : " %1d", size - i);
    std::printf("\n");
  }
  std::printf("%s\n\n", letterbar);
  std::fflush(stdout);
}

void show_commands()
{
  static const char *const lines[] = {
    "\nCommands:",
    " back             Take back your last move",
    " boardsize        Set boardsize (on move 1 only!)",
    " comment          Write a comment to outputfile",
    " depth <num>      Set depth for reading",
    " display          Display game board",
    " exit             Exit Quorvin",
    " force <move>     Force a move for current color",
    " forward          Go to next node in game tree",
    " goto <movenum>   Go to movenum in game tree",
    " level <amount>   Playing level (default = 10)",
    " handicap         Set handicap (on move 1 only!)",
    " help             Display this help menu",
    " helpdebug        Display debug help menu",
    " info             Display program settings",
    " komi             Set komi (on move 1 only!)",
    " last             Goto last node in game tree",
    " pass             Pass on your move",
    " play <num>       Play <num> moves",
    " playblack        Play as Black (switch if White)",
    " playwhite        Play as White (switch if Black)",
    " quit             Exit Quorvin",
    " resign           Resign the current game",
    " save <file>      Save the current game",
    " score            Toggle display of score On/Off",
    " showboard        Toggle display of board On/Off",
    " switch           Switch the color you are playing",
    " undo             Take the last move back (same as back)",
  };
  for (const char *line : lines)
    std::printf("%s\n", line);
  std::printf(" <move>           A move of the format <letter><number>");
}

// ---------------------------------------------------------------------------
// Moves
// ---------------------------------------------------------------------------

void init_sgf(Gameinfo *gameinfo, SGFNode *root)
{
  // Each routine that records a move calls this first, so later calls must do nothing, or the
  // record would get a second header. play_ascii clears the flag between games.
  if (sgf_initialized)
    return;
  sgf_initialized = 1;
  sgffile_write_gameinfo(gameinfo, "ascii");
  // Handicap stones are on the board without having been played, so they are written into the tree
  // as a position.
  if (gameinfo->handicap > 0)
    quorvin_recordboard(&gameinfo->position, root);
  else
    gameinfo->to_move = BLACK;
}

// Lets the engine play one move for the colour to move, whoever holds that colour, and records it
// in the position, the tree and the output record. It does not look at computer_player; callers
// who want the roles to agree must set that themselves.
void computer_move(Gameinfo *gameinfo, int *passes)
{
  init_sgf(gameinfo, sgftree.root);
  int i, j;
  // Read after init_sgf, which may itself set the colour to move.
  int color = gameinfo->to_move;
  game_komi = gameinfo->komi;
  int value = quorvin_genmove(&gameinfo->position, &i, &j, color, gameinfo->move_number);
  if (showscore) {
    float upper, lower;
    estimate_score(gameinfo->komi, &upper, &lower);
    // The middle of the two bounds, cut toward zero: 7.5 and 4.0 give 5.75, stored as 5. A middle
    // between -1 and 1 is stored as 0 and shown as even.
    current_score_estimate = (int)((upper + lower) / 2.0f);
  }
  last_move_i = i;
  last_move_j = j;
  mprintf("%s(%d): %m\n", color_to_string(color), gameinfo->move_number, i, j);
  // A row of -1 means the engine passed. The counter holds passes in a row, so a stone sets it
  // back to 0.
  if (i == -1)
    (*passes)++;
  else
    *passes = 0;
  quorvin_play_move(&gameinfo->position, i, j, color);
  // The new node becomes curnode, so the next move is added behind it.
  curnode = sgfAddPlay(curnode, color, i, j);
  sgffile_move_made(i, j, color, value);
  gameinfo->move_number++;
  gameinfo->to_move = OTHER_COLOR(color);
}

// "playblack" and "playwhite": the computer takes the given colour if it
// held the other one, and moves at once when that colour is to move.
void take_color(Gameinfo *gameinfo, int color, int *passes)
{
  if (gameinfo->computer_player == OTHER_COLOR(color))
    gameinfo->computer_player = color;
  if (gameinfo->computer_player == gameinfo->to_move)
    computer_move(gameinfo, passes);
}

// After a move of the person: the engine takes the other side when the
// move was forced, else it answers.
void after_person_move(Gameinfo *gameinfo, int *passes, int force)
{
  // The turn must change before the engine is asked, because computer_move plays for the colour to
  // move.
  gameinfo->to_move = OTHER_COLOR(gameinfo->to_move);
  // Example: the person is Black and forces a move. White is now to move, and the engine changes
  // from White to Black, so the person goes on with White and no engine move follows.
  if (force)
    gameinfo->computer_player = OTHER_COLOR(gameinfo->computer_player);
  else
    computer_move(gameinfo, passes);
}

// Plays a move typed by the person. The text and the legality are checked before anything changes,
// so a refused move leaves the position, the pass count and the tree as they were, and the same
// colour is asked again.
void do_move(Gameinfo *gameinfo, const char *command, int *passes, int force)
{
  int i, j;
  if (!ascii2pos(&gameinfo->position, command, &i, &j)) {
    std::printf("\nInvalid move: %s\n", command);
    return;
  }
  int color = gameinfo->to_move;
  if (!quorvin_is_legal(&gameinfo->position, i, j, color)) {
    std::printf("\nIllegal move: %s\n", command);
    return;
  }
  *passes = 0;
  gameinfo->move_number++;
  TRACE("\nyour move: %m\n\n", i, j);
  quorvin_play_move(&gameinfo->position, i, j, color);
  // The header has to be in the record before the first move is written, so this stands before
  // sgffile_move_made.
  init_sgf(gameinfo, sgftree.root);
  sgffile_move_made(i, j, color, 0);
  curnode = sgfAddPlay(curnode, color, i, j);
  last_move_i = i;
  last_move_j = j;
  if (!brelk && opt_showboard) {
    ascii_showboard(&gameinfo->position);
    std::printf("Quorvin is thinking...\n");
  }
  after_person_move(gameinfo, passes, force);
}

// A pass is played and recorded as the point -1, -1. It adds to the same counter that
// computer_move uses: a pass by the person makes 1, and a pass in reply makes 2, which ends the
// loop in play_game.
void do_pass(Gameinfo *gameinfo, int *passes, int force)
{
  int color = gameinfo->to_move;
  (*passes)++;
  quorvin_play_move(&gameinfo->position, -1, -1, color);
  gameinfo->move_number++;
  init_sgf(gameinfo, sgftree.root);
  sgffile_move_made(-1, -1, color, 0);
  curnode = sgfAddPlay(curnode, color, -1, -1);
  after_person_move(gameinfo, passes, force);
}

// ---------------------------------------------------------------------------
// Questions and moving in the game tree
// ---------------------------------------------------------------------------

// The stone a question names; false (with the message) when there is none.
bool stone_argument(Position *pos, const std::string &argument, int *i, int *j)
{
  // The order of the tests matters: i and j have values only after ascii2pos has succeeded, so the
  // board is looked up last.
  if (argument.empty() || !ascii2pos(pos, argument.c_str(), i, j)
      || pos->board[*i][*j] == EMPTY) {
    std::printf("\ninvalid point!\n");
    return false;
  }
  return true;
}

// Answers the "capture" command by asking the engine for an attack on the named stone. Nothing is
// played; ai and aj are printed only when an attack was found.
void showcapture(Position *pos, const char *text)
{
  int i, j, ai, aj;
  if (!stone_argument(pos, text, &i, &j))
    return;
  reset_engine();
  if (quorvin_attack(pos, i, j, &ai, &aj))
    mprintf("\nSuccessfull attack of %m at %m\n", i, j, ai, aj);
  else
    mprintf("\n%m cannot be attacked\n", i, j);
}

// Answers "defend". An attack is looked for first, because a stone that cannot be captured needs
// no defense; only then is a defending move searched.
void showdefense(Position *pos, const char *text)
{
  int i, j, ai, aj, di, dj;
  if (!stone_argument(pos, text, &i, &j))
    return;
  reset_engine();
  if (!quorvin_attack(pos, i, j, &ai, &aj))
    mprintf("\nThere is no need to defend %m\n", i, j);
  else if (quorvin_find_defense(pos, i, j, &di, &dj))
    mprintf("\nSuccessfull defense of %m at %m\n", i, j, di, dj);
  else
    mprintf("\n%m cannot be defended\n", i, j);
}

// The last node of the tree's main line.
SGFNode *main_line_end(SGFNode *root)
{
  SGFNode *node = root;
  // Follows the first child of each node, so variations are left aside.
  while (node->child)
    node = node->child;
  return node;
}

// Replays the main line before move `until` (counted from 1); returns the
// number of moves replayed, or -1 when the tree cannot be replayed (the
// game is then left as it was).
int replay_main_line(Gameinfo *gameinfo, int until)
{
  // The moves are played on a copy, which replaces the game's position only after the whole replay
  // has succeeded.
  Position replay = gameinfo->position;
  SGFNode *node = nullptr;
  // Goes in as the move to stop before and comes back with the number of moves replayed.
  int moves = until;
  int color = quorvin_play_sgftree(&replay, sgftree.root, &moves, &node);
  if (color == EMPTY)
    return -1;
  int replayed;
  // A node comes back when the replay stopped before move `until`, so until - 1 moves are on the
  // board: `until` 5 leaves 4. Without a node the line ended earlier and the count in moves is
  // used.
  if (node) {
    replayed = until - 1;
    curnode = node;
  }
  else {
    replayed = moves;
    curnode = main_line_end(sgftree.root);
  }
  gameinfo->position = replay;
  gameinfo->to_move = color;
  // The marker of the last move is taken from the replayed position's own history, so it fits the
  // board after going back.
  last_move_i = replay.last_i[0];
  last_move_j = replay.last_j[0];
  return replayed;
}

// Takes back one move by replaying the game up to the one before it. With move_number 7 the replay
// stops before move 7 and six moves remain. The count goes down only when the replay succeeded.
void undo_move(Gameinfo *gameinfo)
{
  if (gameinfo->move_number == 0) {
    std::printf("\nBeginning of game.\n");
    return;
  }
  if (replay_main_line(gameinfo, gameinfo->move_number) >= 0)
    gameinfo->move_number--;
}

// Applies the next node of the game tree; false at its end, or when the
// node holds what the board cannot take (the replay has said what).
bool forward_move(Gameinfo *gameinfo)
{
  if (!curnode->child) {
    std::printf("\nEnd of game tree.\n");
    return false;
  }
  // The node is tried on a copy, so a node that cannot be played leaves the position, the turn and
  // curnode unchanged.
  Position next = gameinfo->position;
  int color = quorvin_play_sgfnode(&next, curnode->child, gameinfo->to_move);
  if (color == EMPTY)
    return false;
  gameinfo->position = next;
  gameinfo->to_move = color;
  curnode = curnode->child;
  gameinfo->move_number++;
  last_move_i = next.last_i[0];
  last_move_j = next.last_j[0];
  return true;
}

// Handles the argument of "goto". The number names the move about to be played: "goto 10" replays
// nine moves, and the prompt then shows 10. "last" uses 9999, meant to lie beyond the end of the
// game so that the whole line is replayed, and "firs" stops before move 1.
void ascii_goto(Gameinfo *gameinfo, const char *line)
{
  int movenumber = 0;
  if (std::strncmp(line, "last", 4) == 0)
    movenumber = 9999;
  else if (std::strncmp(line, "firs", 4) == 0)
    movenumber = 1;
  else if (!read_whole_number(line, &movenumber, nullptr, 0)) {
    std::printf("\nInvalid command syntax!\n");
    return;
  }
  std::printf("goto %i\n", movenumber);
  int replayed = replay_main_line(gameinfo, movenumber);
  if (replayed >= 0)
    gameinfo->move_number = replayed;
}

// "save FILE": the root gets the header properties and the tree is
// written; a failure is reported and changes nothing.
bool save_game(Gameinfo *gameinfo, const std::string &name)
{
  if (name.empty()) {
    std::printf("Please specify filename\n");
    return false;
  }
  sgf_write_header(sgftree.root, 1, gameinfo->seed, gameinfo->komi, level, chinese_rules);
  if (!writesgf(sgftree.root, name.c_str())) {
    std::printf("Could not save the game in %s\n", name.c_str());
    return false;
  }
  // The -o record's header stays written: clearing the flag here would
  // start a second game header in the record in the middle of this game.
  return true;
}

// "showarea", "showmoyo", "showterri": the influence regions of the
// position for the colour to move.
void show_regions(Gameinfo *gameinfo, int moyo_bits)
{
  // printmoyo is a global setting that chooses which regions are printed. It is changed for this
  // one display and put back at the end.
  int saved = printmoyo;
  printmoyo = moyo_bits;
  // The engine's analysis works on global data, so the game's position has to be copied there
  // before examine_position runs.
  position_to_globals(&gameinfo->position);
  reset_engine();
  examine_position(gameinfo->to_move, EXAMINE_ALL);
  print_moyo(0);
  printmoyo = saved;
}

// Serves both dragon commands from the same analysis: as_board draws the dragons on a board,
// otherwise they are listed.
void show_dragon_analysis(Gameinfo *gameinfo, bool as_board)
{
  position_to_globals(&gameinfo->position);
  reset_engine();
  examine_position(gameinfo->to_move, EXAMINE_DRAGONS);
  if (as_board)
    showboard(1);
  else
    show_dragons();
}

// ---------------------------------------------------------------------------
// Game settings before the first move
// ---------------------------------------------------------------------------

// Handicap, board size and komi change only on move 1 and before the
// record is started.
bool may_change_setup(Gameinfo *gameinfo, const char *what)
{
  if (gameinfo->move_number != 0) {
    std::printf("%s can be modified on move 1 only!\n", what);
    return false;
  }
  // This is a separate test because undo can bring move_number back to 0 while the header of this
  // game is already in the record.
  if (sgf_initialized) {
    std::printf("%s cannot be modified after game record is started!\n", what);
    return false;
  }
  return true;
}

// Reports a bad number itself, so callers only have to stop when it returns false.
bool number_argument(const std::string &argument, int *value)
{
  if (!read_whole_number(argument.c_str(), value)) {
    std::printf("\nInvalid command syntax!\n");
    return false;
  }
  return true;
}

// Empties the board and places the handicap again; White moves first
// after handicap stones.
void place_handicap(Gameinfo *gameinfo, int handicap)
{
  quorvin_clear_position(&gameinfo->position, gameinfo->position.boardsize);
  // The number that quorvin_placehand returns is kept, not the one asked for. The HA property and
  // the colour to move both follow from it.
  gameinfo->handicap = quorvin_placehand(&gameinfo->position, handicap);
  sgfOverwritePropertyInt(sgftree.root, "HA", gameinfo->handicap);
  gameinfo->to_move = gameinfo->handicap ? WHITE : BLACK;
  last_move_i = last_move_j = -1;
}

void set_handicap(Gameinfo *gameinfo, const std::string &argument)
{
  int n;
  if (!may_change_setup(gameinfo, "Handicap") || !number_argument(argument, &n))
    return;
  if (n < 0 || n > MAX_HANDICAP) {
    std::printf("\nInvalid handicap: %d\n", n);
    return;
  }
  place_handicap(gameinfo, n);
  std::printf("\nSet handicap to %d\n", gameinfo->handicap);
}

// Changes the size in the position and in the tree. The size is checked before the board is
// cleared, so a refused size leaves the setup as it was.
void set_boardsize(Gameinfo *gameinfo, const std::string &argument)
{
  int n;
  if (!may_change_setup(gameinfo, "Boardsize") || !number_argument(argument, &n))
    return;
  if (n < MIN_BOARD || n > MAX_BOARD) {
    std::printf("\nInvalid board size: %d\n", n);
    return;
  }
  quorvin_clear_position(&gameinfo->position, n);
  // Remembered outside the position, so that start_game can use the same size for further games.
  game_boardsize = n;
  sgfOverwritePropertyInt(sgftree.root, "SZ", n);
  // Clearing the board removed any handicap stones, so they are placed again for the new size.
  place_handicap(gameinfo, gameinfo->handicap);
}

void set_komi(Gameinfo *gameinfo, const std::string &argument)
{
  if (!may_change_setup(gameinfo, "Komi"))
    return;
  float komi;
  // "%f" also reads words such as "inf" and "nan" as numbers, so a successful read does not yet
  // mean a usable komi.
  if (std::sscanf(argument.c_str(), "%f", &komi) != 1 || !std::isfinite(komi)) {
    std::printf("\nInvalid command syntax!\n");
    return;
  }
  if (!komi_in_range(komi)) {
    std::printf("\nInvalid komi: %g\n", (double)komi);
    return;
  }
  gameinfo->komi = komi;
  // The engine reads komi from this global. computer_move sets it again before each engine move.
  game_komi = komi;
  std::printf("\nSet Komi to %.1f\n", komi);
}

// ---------------------------------------------------------------------------
// Games
// ---------------------------------------------------------------------------

// How the play loop of a game ended.
enum class game_end { finished, stopped, quit };

// What lasts across the games of one run. The pointers are borrowed from the caller of play_ascii
// and are not freed here.
struct ascii_session {
  Gameinfo *gameinfo;
  SGFTree *tree;                // the tree main passed in
  // Null when no file was loaded; start_game then sets up an empty board or handicap stones.
  const char *filename;
  const char *until;
  // Passes in a row by either side. play_ascii sets it to 0 before another game.
  int passes = 0;
};

// Sets up the next game; false when the loaded file cannot be replayed.
bool start_game(ascii_session &s)
{
  Gameinfo *gameinfo = s.gameinfo;
  gameinfo->move_number = 0;
  sgftree = *s.tree;
  current_score_estimate = NO_SCORE_ESTIMATE;
  last_move_i = last_move_j = -1;

  if (s.filename) {
    gameinfo_load_sgfheader(gameinfo, sgftree.root);
    sgffile_write_gameinfo(gameinfo, "ascii");
    // The replay returns the colour to move, and EMPTY when it failed.
    gameinfo->to_move = gameinfo_play_sgftree(gameinfo, sgftree.root, s.until);
    if (gameinfo->to_move == EMPTY)
      return false;
    // The header was written just above, so init_sgf must not write another with the first new
    // move.
    sgf_initialized = 1;
    curnode = sgftreeNodeCheck(&sgftree, nullptr);
    last_move_i = gameinfo->position.last_i[0];
    last_move_j = gameinfo->position.last_j[0];
  }
  else {
    // A size chosen with "boardsize" in an earlier game is written into the root, from which the
    // size is read next.
    if (game_boardsize)
      sgfOverwritePropertyInt(sgftree.root, "SZ", game_boardsize);
    int size = sgf_root_boardsize(sgftree.root);
    // A root without a size gives 0, and the board is then 19.
    quorvin_clear_position(&gameinfo->position, size ? size : 19);
    if (gameinfo->handicap) {
      gameinfo->handicap = quorvin_placehand(&gameinfo->position, gameinfo->handicap);
      sgfOverwritePropertyInt(sgftree.root, "HA", gameinfo->handicap);
      gameinfo->to_move = WHITE;
    }
    else
      gameinfo->to_move = BLACK;
    curnode = sgftree.root;
  }

  std::printf("\nBeginning ASCII mode game.\n\n");
  gameinfo_print(gameinfo);
  // The engine opens at once when the first turn is its own; otherwise the person is prompted
  // first.
  if (gameinfo->to_move == gameinfo->computer_player)
    computer_move(gameinfo, &s.passes);
  return true;
}

// move_number counts the moves already played, so the prompt adds 1 to name the coming one: a new
// game shows "Black(1): ".
void print_prompt(Gameinfo *gameinfo)
{
  std::printf("%s(%d): ", gameinfo->to_move == WHITE ? "White" : "Black",
              gameinfo->move_number + 1);
}

// Runs one command of the person; returns true when it ends the mode.
bool run_command(ascii_session &s, const command_text &c)
{
  Gameinfo *gameinfo = s.gameinfo;
  Position *pos = &gameinfo->position;
  const char *text = c.text.c_str();
  int n;
  switch (get_command(text)) {
  case MOVE:
    do_move(gameinfo, text, &s.passes, 0);
    break;
  case PASS:
    do_pass(gameinfo, &s.passes, 0);
    break;
  case FORCE: {
    // The argument is classified like a command of its own, and only a move or a pass can be
    // forced. The number in the error message is the code found, -1 when nothing matched.
    int code = get_command(c.argument.c_str());
    if (code == MOVE)
      do_move(gameinfo, c.argument.c_str(), &s.passes, 1);
    else if (code == PASS)
      do_pass(gameinfo, &s.passes, 1);
    else
      std::printf("Illegal forced move: %s %d\n", c.argument.c_str(), code);
    break;
  }
  case END:
  case EXIT:
  case QUIT:
    std::printf("\nThanks! for playing Quorvin.\n\n");
    return true;
  case RESIGN:
    std::printf("\nQuorvin wins by resignation.");
    // The side to move is the one resigning. As in the score estimate, a positive result favours
    // White, so White resigning gives -1000.
    sgftreeWriteResult(&sgftree, gameinfo->to_move == WHITE ? -1000.0f : 1000.0f, 1);
    std::printf("\nThanks! for playing Quorvin.\n\n");
    return true;
  case SWITCH:
    // The engine takes the other colour and moves at once, which hands the person the side the
    // engine held before.
    gameinfo->computer_player = OTHER_COLOR(gameinfo->computer_player);
    computer_move(gameinfo, &s.passes);
    break;
  case PLAY:
    if (!number_argument(c.argument, &n))
      break;
    if (n < 0) {
      std::printf("\nInvalid number of moves specified: %d\n", n);
      break;
    }
    // The engine changes sides before each move and so plays both colours in turn. After an even
    // number of moves the person has the same colour as before; after "play 1" the colours are
    // exchanged.
    for (int k = 0; k < n; k++) {
      gameinfo->computer_player = OTHER_COLOR(gameinfo->computer_player);
      computer_move(gameinfo, &s.passes);
      // Two passes in a row end the game, so the remaining moves are dropped and play_game sees
      // the same count.
      if (s.passes >= 2)
        break;
    }
    break;
  case PLAYBLACK:
    take_color(gameinfo, BLACK, &s.passes);
    break;
  case PLAYWHITE:
    take_color(gameinfo, WHITE, &s.passes);
    break;
  case SETHANDICAP:
    set_handicap(gameinfo, c.argument);
    break;
  case SETBOARDSIZE:
    set_boardsize(gameinfo, c.argument);
    break;
  case SETKOMI:
    set_komi(gameinfo, c.argument);
    break;
  case SETDEPTH:
    if (!number_argument(c.argument, &n))
      break;
    mandated_depth = n;
    std::printf("\nSet depth to %d\n", n);
    break;
  case SETHURRY:
    if (!number_argument(c.argument, &n))
      break;
    {
      // Hurry runs opposite to level: 3 gives 10 - 3 = 7 before clamping. The subtraction is done
      // in long long because 10 minus a very low int does not fit an int, and the result is cut to
      // INT_MAX before the conversion.
      long long hurried = 10LL - n;
      level = clamp_level(hurried > INT_MAX ? INT_MAX : (int)hurried);
    }
    std::printf("\nSet hurry to %d\n", n);
    break;
  case SETLEVEL:
    if (!number_argument(c.argument, &n))
      break;
    level = clamp_level(n);
    // Shows the level after clamping, which may differ from the number typed.
    std::printf("\nSet level to %d\n", level);
    break;
  case INFO:
    std::printf("\n");
    gameinfo_print(gameinfo);
    break;
  case DISPLAY:
    // With the board display on, play_game draws the board before the next prompt anyway, so
    // drawing it here would show it twice.
    if (!opt_showboard)
      ascii_showboard(pos);
    break;
  case SHOWBOARD:
    opt_showboard = !opt_showboard;
    break;
  case HELP:
    show_commands();
    break;
  case CMD_HELPDEBUG:
    std::printf("capture <pos>    try to capture indicated group\n"
                "dead             Toggle display of dead stones\n"
                "defend <pos>     try to defend indicated group\n"
                "listdragons      print dragon info \n"
                "showarea         display area\n"
                "showdragons      display dragons\n"
                "showmoyo         display moyo\n"
                "showterri        display territory\n");
    break;
  case UNDO:
  case CMD_BACK:
    undo_move(gameinfo);
    break;
  case CMD_FORWARD:
    forward_move(gameinfo);
    break;
  case CMD_LAST:
    // Testing for a child first avoids the "End of game tree" message at the normal end. The
    // result of forward_move is needed as well: a node that cannot be played leaves curnode in
    // place, and the loop would never end.
    while (curnode->child && forward_move(gameinfo))
      ;
    break;
  case CMD_GOTO:
    ascii_goto(gameinfo, c.argument.c_str());
    break;
  case COMMENT: {
    std::printf("\nEnter comment. Press ENTER when ready.\n");
    // The comment is a line of its own, read directly and not split, so it may contain ";". At
    // most 79 characters are taken.
    char line[80];
    if (read_line(line, sizeof line))
      sgfAddProperty(curnode, "C", line);
    break;
  }
  case SCORE:
    showscore = !showscore;
    // Drops the old estimate, so that switching the score on again does not show a figure from an
    // earlier position. The next engine move makes a new one.
    if (!showscore)
      current_score_estimate = NO_SCORE_ESTIMATE;
    break;
  case CMD_DEAD:
    showdead = !showdead;
    break;
  case CMD_CAPTURE:
    showcapture(pos, c.argument.c_str());
    break;
  case CMD_DEFEND:
    showdefense(pos, c.argument.c_str());
    break;
  case CMD_SHOWAREA:
    show_regions(gameinfo, 4);
    break;
  case CMD_SHOWMOYO:
    show_regions(gameinfo, 2);
    break;
  case CMD_SHOWTERRI:
    show_regions(gameinfo, 1);
    break;
  case CMD_SHOWDRAGONS:
    show_dragon_analysis(gameinfo, true);
    break;
  case CMD_LISTDRAGONS:
    show_dragon_analysis(gameinfo, false);
    break;
  case CMD_SAVE:
    if (save_game(gameinfo, c.argument))
      std::printf("You may resume the game with -l [filename] --mode ascii\n");
    break;
  case NNGS:
    // Only sets a flag, which end_dialog reads when "count" is chosen. It stays set for the games
    // that follow.
    nngs_counting = true;
    break;
  default:
    std::printf("\nInvalid command: %s\n", text);
    break;
  }
  return false;
}

// Shows the board, prompts and runs the commands of each line until the game ends. The pass count
// and the stop flag are tested once per line, so all commands of a line run even when one of them
// makes the second pass.
game_end play_game(ascii_session &s)
{
  char line[80];
  for (;;) {
    if (s.passes > 1)
      return game_end::finished;
    if (time_to_die)
      return game_end::stopped;
    if (opt_showboard)
      ascii_showboard(&s.gameinfo->position);
    print_prompt(s.gameinfo);
    if (!read_line(line, sizeof line))
      return game_end::stopped;
    // A command that ends the mode also drops the commands after it on the same line.
    for (const command_text &c : split_commands(line))
      if (run_command(s, c))
        return game_end::quit;
  }
}

// Reads a counting answer of at most 11 characters, in lower case and
// trimmed; false at end of input.
bool read_count_answer(char *answer, int size)
{
  if (!read_line(answer, size))
    return false;
  // The cast is needed because tolower is defined only for unsigned char values and EOF, and a
  // plain char may be negative.
  for (char *c = answer; *c; c++)
    *c = (char)std::tolower((unsigned char)*c);
  // Trimming can only shorten the text, so it fits back into the same buffer.
  std::string t = trimmed(answer);
  std::snprintf(answer, size, "%s", t.c_str());
  return true;
}

// A counting dialog: prompt(), then an answer, until "done" (true) or
// "quit" or the end of input (false); every other answer goes to
// handle(answer).
template <typename Prompt, typename Handle>
bool count_dialog(Prompt prompt, Handle handle)
{
  for (;;) {
    prompt();
    char answer[12];
    // The end of input counts as "quit", otherwise the dialog would prompt for ever.
    if (!read_count_answer(answer, sizeof answer) || std::strcmp(answer, "quit") == 0)
      return false;
    if (std::strcmp(answer, "done") == 0)
      return true;
    handle(answer);
  }
}

// Counts a finished game together with the person, who changes groups between dead and alive until
// the board is right. The result is computed only after "done"; leaving with "quit" gives no
// result, but the changes made so far stay in the dragon data.
void endgame(Gameinfo *gameinfo)
{
  Position *pos = &gameinfo->position;
  std::printf("\nGame over. Let's count!.\n");
  // Must be set before the board is drawn, since the prompt refers to the small letters.
  showdead = 1;
  ascii_showboard(pos);
  auto prompt = [] {
    std::printf("Dead stones are marked with small letters (x,o).\n");
    std::printf("\nIf you don't agree, enter the location of a group\n"
                "to toggle its state or \"done\".\n");
  };
  bool done = count_dialog(prompt, [pos](const char *answer) {
    int i, j;
    if (std::strcmp(answer, "help") == 0) {
      std::printf("\nIf there are dead stones on the board I will remove them.\n");
      std::printf("You must tell me where they are. Type the coordinates of a\n");
      std::printf("dead group, or type \"done\"\n");
    }
    else if (std::strcmp(answer, "undo") == 0) {
      std::printf("UNDO not allowed anymore. The status of the stones now toggles after "
                  "entering the location of it.\n");
      ascii_showboard(pos);
    }
    else if (ascii2pos(pos, answer, &i, &j) && pos->board[i][j] != EMPTY) {
      position_to_globals(pos);
      // A dead group becomes alive and one of any other status becomes dead, so entering the same
      // group twice brings a dead or living group back to where it was.
      change_matcher_status(i, j, dragon[i][j].matcher_status == DEAD ? ALIVE : DEAD);
      ascii_showboard(pos);
    }
    else
      std::printf("\ninvalid!\n");
  });
  if (!done)
    return;
  quorvin_who_wins(pos, gameinfo->computer_player, gameinfo->komi, stdout);
}

// Counting by agreement: the person names the dead groups, and the engine's own statuses are then
// compared with that list. Differences are printed and added to the record as comments; no score
// is worked out here.
void nngs_endgame(Gameinfo *gameinfo)
{
  Position *pos = &gameinfo->position;
  int agreed[MAX_BOARD][MAX_BOARD];
  auto all_alive = [&agreed]() {
    for (int i = 0; i < MAX_BOARD; i++)
      for (int j = 0; j < MAX_BOARD; j++)
        agreed[i][j] = ALIVE;
  };
  // Every stone counts as alive until it is named. "undo" goes back to this state and so takes
  // back all groups named, not just the last.
  all_alive();
  auto prompt = [] { std::printf("Bring out your dead!\n"); };
  bool done = count_dialog(prompt, [&](const char *answer) {
    int i, j;
    if (std::strcmp(answer, "pass") == 0)
      return;
    if (std::strcmp(answer, "undo") == 0)
      all_alive();
    else if (ascii2pos(pos, answer, &i, &j) && pos->board[i][j] != EMPTY) {
      // One stone stands for its whole worm, so every stone of that worm is marked.
      for (int m = 0; m < pos->boardsize; m++)
        for (int n = 0; n < pos->boardsize; n++)
          if (pos->board[m][n] != EMPTY && is_same_worm(m, n, i, j))
            agreed[m][n] = DEAD;
    }
    else
      std::printf("\ninvalid!\n");
  });
  if (!done)
    return;
  position_to_globals(pos);
  for (int i = 0; i < pos->boardsize; i++)
    for (int j = 0; j < pos->boardsize; j++) {
      // Looking only at the origin of each worm gives one message per worm instead of one per
      // stone.
      if (pos->board[i][j] == EMPTY || !is_worm_origin(i, j, i, j))
        continue;
      int status = dragon[i][j].status;
      // agreed holds only DEAD or ALIVE, so a group the engine calls critical or unknown is always
      // reported.
      if (status == agreed[i][j])
        continue;
      char text[128];
      std::snprintf(text, sizeof text,
                    "Disagreement over %c%d: Quorvin says %s, opponent says %s.\n",
                    column_letter(j), pos->boardsize - i, status_name(status),
                    status_name(agreed[i][j]));
      // The finished text is passed as an argument, not as the format, because mprintf gives a
      // meaning to sequences such as %m.
      mprintf("%s", text);
      sgfAddComment(curnode, text);
    }
}

// The stones the aftermath finds dead are marked dead for the count and
// the display, every other stone alive: the analysis of the finished
// position, with the dead stones the play-out settled.
void mark_dead_stones_by_aftermath(Gameinfo *gameinfo)
{
  Position *pos = &gameinfo->position;
  position_to_globals(pos);
  // Static, so that this board-sized array does not take up stack space. The points of the current
  // board are written afresh in each call.
  static int status[MAX_BOARD][MAX_BOARD];
  // Set only while the aftermath is asked for its statuses, and cleared before the ordinary
  // analysis below.
  doing_scoring = 1;
  for (int i = 0; i < pos->boardsize; i++)
    for (int j = 0; j < pos->boardsize; j++)
      status[i][j] = aftermath_final_status(gameinfo->to_move, i, j);
  doing_scoring = 0;
  {
    // The inner braces limit the silence to this one analysis, since the guard's life ends with
    // the block.
    verbose_guard saved_verbose;
    verbose = 0;
    examine_position(gameinfo->to_move, EXAMINE_DRAGONS);
  }
  for (int i = 0; i < pos->boardsize; i++)
    for (int j = 0; j < pos->boardsize; j++)
      if (pos->board[i][j] != EMPTY)
        dragon[i][j].matcher_status = status[i][j] == DEAD ? DEAD : ALIVE;
}

// The dialog after a game; returns true when the person asks for another.
bool end_dialog(ascii_session &s, bool after_two_passes)
{
  Gameinfo *gameinfo = s.gameinfo;
  // Only a game ended by two passes is marked and scored. A game that stopped for another reason
  // goes straight to the questions.
  if (after_two_passes) {
    mark_dead_stones_by_aftermath(gameinfo);
    quorvin_who_wins(&gameinfo->position, gameinfo->computer_player, gameinfo->komi, stdout);
  }
  std::printf("\nIf you disagree, we may count the game together.\n");
  std::printf("You may optionally save the game as an SGF file.\n");
  char line[80];
  for (;;) {
    std::printf("\nType \"save <filename>\" to save,\n"
                "     \"count\" to recount,\n"
                "     \"quit\" to quit\n"
                " or  \"game \" to play again\n");
    if (!read_line(line, sizeof line))
      return false;
    std::vector<command_text> commands = split_commands(line);
    // An empty line has no first command to look at, so the question is asked again.
    if (commands.empty())
      continue;
    const command_text &c = commands.front();
    // Only the first command of the line counts. Apart from the four handled here, anything typed,
    // "exit" and "end" included, just repeats the question.
    switch (get_command(c.text.c_str())) {
    case QUIT:
      return false;
    case NEW:
      return true;
    case CMD_SAVE:
      save_game(gameinfo, c.argument);
      break;
    case COUNT:
      if (nngs_counting)
        nngs_endgame(gameinfo);
      else
        endgame(gameinfo);
      break;
    default:
      break;
    }
  }
}

}  // namespace

// Runs games until the person stops. Returns 0 when a loaded game cannot be replayed and 1
// otherwise. "quit" during play leaves at once, without the dialog that follows a finished or
// stopped game.
int play_ascii(SGFTree *tree, Gameinfo *gameinfo, const char *filename, const char *until)
{
  // Output is unbuffered because the prompts do not end in a newline and would otherwise wait in
  // the buffer, above all when another program reads them through a pipe.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ascii_session s;
  s.gameinfo = gameinfo;
  s.tree = tree;
  s.filename = filename;
  s.until = until;
  for (;;) {
    if (!start_game(s))
      return 0;
    game_end end = play_game(s);
    if (end == game_end::quit)
      return 1;
    if (!end_dialog(s, end == game_end::finished))
      break;
    // These three outlive a game and are not reset by start_game. Clearing sgf_initialized lets
    // the next game write its own header and allows its setup to be changed again.
    s.passes = 0;
    showdead = 0;
    sgf_initialized = 0;
  }
  std::printf("\nThanks for playing Quorvin.\n\n");
  return 1;
}

int play_ascii_brelk(SGFTree *tree, Gameinfo *gameinfo, const char *filename,
                     const char *until)
{
  // Set before the first board is drawn, so that the first one carries the marker line too.
  brelk = 1;
  return play_ascii(tree, gameinfo, filename, until);
}
