// Program entry: defaults, command-line options, mode dispatch and the
// SIGTERM handler.
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "clock.h"
#include "gtp.h"
#include "influence.h"
#include "interface.h"
#include "liberty.h"
#include "patterns.h"
#include "qv_utils.h"
#include "random.h"
#include "whole_number.h"

float memory = 16.0;
// Written inside a signal handler, hence volatile sig_atomic_t, the type the language lets a
// handler store to.
volatile sig_atomic_t time_to_die = 0;

namespace {

// The order matters: main recognises the decide modes as the range from MODE_DECIDE_STRING to
// MODE_DECIDE_EYE, so a new decide mode belongs between those two. MODE_UNKNOWN means that no
// option chose a mode, and main then picks one.
enum mode {
  MODE_UNKNOWN = 0,
  MODE_ASCII = 1,
  MODE_ASCII_BRELK = 2,
  MODE_GTP = 3,
  MODE_GMP = 4,
  MODE_SGF = 5,
  MODE_LOAD_AND_ANALYZE = 6,
  MODE_LOAD_AND_SCORE = 7,
  MODE_LOAD_AND_PRINT = 8,
  MODE_SOLO = 9,
  MODE_TEST = 10,
  MODE_DECIDE_STRING = 11,
  MODE_DECIDE_DRAGON = 12,
  MODE_DECIDE_SEMEAI = 13,
  MODE_DECIDE_POSITION = 14,
  MODE_DECIDE_EYE = 15,
};

// Codes for the long options that have no letter. They start at 2 because getopt_long returns 1
// for a bare argument, and the last one is 44, below '?' (63), which getopt_long returns on an
// error, and below the option letters. New entries have to keep clear of both.
enum {
  OPT_BOARDSIZE = 2,
  OPT_HANDICAPSTONES,
  OPT_COLOR,
  OPT_KOMI,
  OPT_CLOCK_TIME,
  OPT_CLOCK_BYO_TIME,
  OPT_CLOCK_BYO_PERIOD,
  OPT_AUTOLEVEL,
  OPT_MODE,
  OPT_INFILE,
  OPT_OUTFILE,
  OPT_QUIET,
  OPT_SHOWCOPYRIGHT,
  OPT_TESTMODE,
  OPT_DECIDE_STRING,
  OPT_DECIDE_DRAGON,
  OPT_DECIDE_SEMEAI,
  OPT_DECIDE_POSITION,
  OPT_DECIDE_EYE,
  OPT_BRANCH_DEPTH,
  OPT_BACKFILL2_DEPTH,
  OPT_SUPERSTRING_DEPTH,
  OPT_AA_DEPTH,
  OPT_OWL_DISTRUST,
  OPT_OWL_BRANCH,
  OPT_OWL_READING,
  OPT_OWL_NODE_LIMIT,
  OPT_LIFE,
  OPT_LIFE_EYESIZE,
  OPT_NOFUSEKIDB,
  OPT_NOJOSEKIDB,
  OPT_LEVEL,
  OPT_SHOWTIME,
  OPT_SHOWSCORE,
  OPT_DEBUG_INFLUENCE,
  OPT_SCORE,
  OPT_PRINTSGF,
  OPT_PROFILE_PATTERNS,
  OPT_CHINESE_RULES,
  OPT_JAPANESE_RULES,
  OPT_ALLOW_SUICIDE,
  OPT_CAPTURE_ALL_DEAD,
  OPT_PLAY_OUT_AFTERMATH,
};

// A long option with a letter twin returns that letter, so both spellings share one case in
// parse_options. The row of zeros ends the table for getopt_long and has to stay last.
const struct option long_options[] = {
  {"mode", required_argument, nullptr, OPT_MODE},
  {"testmode", required_argument, nullptr, OPT_TESTMODE},
  {"quiet", no_argument, nullptr, OPT_QUIET},
  {"silent", no_argument, nullptr, OPT_QUIET},
  {"infile", required_argument, nullptr, 'l'},
  {"until", required_argument, nullptr, 'L'},
  {"outfile", required_argument, nullptr, 'o'},
  {"boardsize", required_argument, nullptr, OPT_BOARDSIZE},
  {"color", required_argument, nullptr, OPT_COLOR},
  {"handicap", required_argument, nullptr, OPT_HANDICAPSTONES},
  {"komi", required_argument, nullptr, OPT_KOMI},
  {"help", optional_argument, nullptr, 'h'},
  {"copyright", no_argument, nullptr, OPT_SHOWCOPYRIGHT},
  {"version", no_argument, nullptr, 'v'},
  {"allpats", no_argument, nullptr, 'a'},
  {"printboard", no_argument, nullptr, 'T'},
  {"debug", required_argument, nullptr, 'd'},
  {"depth", required_argument, nullptr, 'D'},
  {"backfill-depth", required_argument, nullptr, 'B'},
  {"branch-depth", required_argument, nullptr, OPT_BRANCH_DEPTH},
  {"backfill2-depth", required_argument, nullptr, OPT_BACKFILL2_DEPTH},
  {"superstring-depth", required_argument, nullptr, OPT_SUPERSTRING_DEPTH},
  {"fourlib-depth", required_argument, nullptr, 'F'},
  {"ko-depth", required_argument, nullptr, 'K'},
  {"aa-depth", required_argument, nullptr, OPT_AA_DEPTH},
  {"owl-distrust", required_argument, nullptr, OPT_OWL_DISTRUST},
  {"owl-branch", required_argument, nullptr, OPT_OWL_BRANCH},
  {"owl-reading", required_argument, nullptr, OPT_OWL_READING},
  {"owl-node-limit", required_argument, nullptr, OPT_OWL_NODE_LIMIT},
  {"level", required_argument, nullptr, OPT_LEVEL},
  {"clock", required_argument, nullptr, OPT_CLOCK_TIME},
  {"byo-time", required_argument, nullptr, OPT_CLOCK_BYO_TIME},
  {"byo-period", required_argument, nullptr, OPT_CLOCK_BYO_PERIOD},
  {"autolevel", no_argument, nullptr, OPT_AUTOLEVEL},
  {"chinese-rules", no_argument, nullptr, OPT_CHINESE_RULES},
  {"japanese-rules", no_argument, nullptr, OPT_JAPANESE_RULES},
  {"allow-suicide", no_argument, nullptr, OPT_ALLOW_SUICIDE},
  {"capture-all-dead", no_argument, nullptr, OPT_CAPTURE_ALL_DEAD},
  {"play-out-aftermath", no_argument, nullptr, OPT_PLAY_OUT_AFTERMATH},
  {"cache-size", required_argument, nullptr, 'M'},
  {"hash", required_argument, nullptr, 'H'},
  {"worms", no_argument, nullptr, 'w'},
  {"moyo", required_argument, nullptr, 'm'},
  {"benchmark", required_argument, nullptr, 'b'},
  {"stack", no_argument, nullptr, 's'},
  {"statistics", no_argument, nullptr, 'S'},
  {"trace", no_argument, nullptr, 't'},
  {"seed", required_argument, nullptr, 'r'},
  {"decide-string", required_argument, nullptr, OPT_DECIDE_STRING},
  {"decide-dragon", required_argument, nullptr, OPT_DECIDE_DRAGON},
  {"decide-semeai", required_argument, nullptr, OPT_DECIDE_SEMEAI},
  {"decide-position", no_argument, nullptr, OPT_DECIDE_POSITION},
  {"decide-eye", required_argument, nullptr, OPT_DECIDE_EYE},
  {"life", no_argument, nullptr, OPT_LIFE},
  {"life-eyesize", required_argument, nullptr, OPT_LIFE_EYESIZE},
  {"nofusekidb", no_argument, nullptr, OPT_NOFUSEKIDB},
  {"nojosekidb", no_argument, nullptr, OPT_NOJOSEKIDB},
  {"debug-influence", required_argument, nullptr, OPT_DEBUG_INFLUENCE},
  {"showtime", no_argument, nullptr, OPT_SHOWTIME},
  {"showscore", no_argument, nullptr, OPT_SHOWSCORE},
  {"score", required_argument, nullptr, OPT_SCORE},
  {"printsgf", required_argument, nullptr, OPT_PRINTSGF},
  {"profile-patterns", no_argument, nullptr, OPT_PROFILE_PATTERNS},
  {nullptr, 0, nullptr, 0},
};

// The leading '-' makes getopt_long hand over bare arguments in their place as option 1, which is
// how a file name without -l is picked up. One colon marks a required argument; the two after h
// mark an optional one, which must be attached to the letter.
const char short_options[] = "-ab:B:d:D:EF:gh::H:K:l:L:M:m:o:p:r:fsStTvw";

const char try_line[] = "Try `quorvin --help' for more information.\n";

// The values main works with while it starts the program.
struct entry_values {
  Gameinfo gameinfo;                    // the game the mode plays or loads
  SGFTree sgftree;                      // the file of -l, empty when none
  int boardsize = 19;
  // The person's colour; run_mode gives the engine the opposite one in the ASCII modes.
  int umove = BLACK;
  mode playmode = MODE_UNKNOWN;
  const char *infilename = nullptr;     // -l or the bare argument
  const char *untilstring = nullptr;    // -L
  const char *outfile = nullptr;        // -o
  const char *printsgffile = nullptr;   // --printsgf
  // Eight bytes hold a single vertex of up to three characters as well as either half of a semeai
  // pair, whose whole text is limited to seven.
  char decide_this[8] = "";             // the vertex of a decide mode (first of a semeai)
  char decide_that[8] = "";             // the second vertex of a semeai
  char debuginfluence_move[4] = "";     // --debug-influence, empty when not given
  testmode test = UNKNOWN_TESTMODE;     // --testmode
  int benchmark = 0;                    // -b
  // Kept beside gameinfo.komi because ensure_header builds a new game's header from this copy.
  float komi = 0.0;
  // 0 stands for "not given"; main then takes the seed from the time.
  unsigned int seed = 0;
};

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

void show_version()
{
  std::fprintf(stderr, "Quorvin Version %s\n", qv_version());
}

void show_copyright()
{
  std::fprintf(stderr,
               "Quorvin plays the game of Go and analyses Go positions.\n"
               "Copyright the Quorvin developers. This program is free to use, copy\n"
               "and study; it comes with no warranty of any kind.\n");
}

void show_help()
{
  // Has to come before the text is formatted, because the defaults shown are read from globals
  // such as depth and owl_node_limit. The 10 is the same level main starts with.
  set_depth_values(10);
  // The arguments follow the order of the conversions in the text: twelve depths and limits, then
  // the default level, then the lowest and highest level. An option line added with a %d needs its
  // argument at the same place in the list.
  std::fprintf(stderr,
    "\nUsage: quorvin [-opts]\n\nMain Options:\n"
    "       --mode <mode>     Force the playing mode ('ascii', 'test' or 'gmp').\n"
    "                         Default is ASCII.\n"
    "                         If no terminal is detected GMP (Go Modem Protocol)\n"
    "                         will be assumed.\n"
    "       --quiet           Don't print copyright and informational messages\n"
    "   -l, --infile <file>   Load name sgf file\n"
    "   -L, --until <move>    Stop loading just before move is played. <move>\n"
    "                         can be the move number or location (eg L10).\n"
    "   -o, --outfile file    Write sgf output to file\n"
    "       --printsgf <file> Write position as a diagram to file (use with -l)\n"
    "\n"
    "Options that affect strength (higher = stronger, slower):\n"
    "   -D, --depth <depth>          deep reading cutoff (default %d)\n"
    "   -B, --backfill-depth <depth> deep reading cutoff (default %d)\n"
    "   -F, --fourlib-depth <depth>  deep reading cutoff (default %d)\n"
    "   -K, --ko-depth <depth>       deep reading cutoff (default %d)\n"
    "       --branch-depth <depth>   deep reading cutoff (default %d)\n"
    "       --backfill2-depth <depth>   deep reading cutoff (default %d)\n"
    "       --superstring-depth <depth> deep reading cutoff (default %d)\n"
    "       --aa-depth <depth>       deep reading cutoff (default %d)\n"
    "       --owl-distrust <depth>   owl distrust depth (default %d)\n"
    "       --owl-branch <depth>     owl branching depth (default %d)\n"
    "       --owl-reading <depth>    owl reading depth (default %d)\n"
    "       --owl-node-limit <limit> max nodes for owl reading (default %d)\n"
    "       --level <amount>         strength (default %d, up to 10 supported)\n"
    "                                levels above 10 read deeper and slower;\n"
    "                                levels outside %d to %d are taken as the\n"
    "                                nearest of the two\n",
    depth, backfill_depth, fourlib_depth, ko_depth, branch_depth, backfill2_depth,
    superstring_depth, aa_depth, owl_distrust_depth, owl_branch_depth, owl_reading_depth,
    owl_node_limit, 10, MIN_LEVEL, MAX_LEVEL);
  // The 10 and 16.0 passed at the end repeat the starting values of life_eyesize and memory as
  // literals, so a change of either default has to be made here as well.
  std::fprintf(stderr,
    "\n"
    "Experimental options:\n"
    "       --life            use eye reading code\n"
    "       --life-eyesize <n> max eyesize for eye reading code (default %d)\n"
    "       --nofusekidb      turn off fuseki database\n"
    "       --nojosekidb      turn off joseki database\n"
    "\n"
    "Option that affects speed (higher=faster, more memory usage):\n"
    "   -M, --cache-size <megabytes>  RAM cache for hashing (default %4.1f Mb)\n"
    "\n"
    "Game Options: (--mode ascii)\n"
    "       --boardsize num   Set the board size to use (%d--%d)\n"
    "       --color <color>   Choose your color ('black' or 'white')\n"
    "       --handicap <num>  Set the number of handicap stones (0--%d)\n"
    "       --komi <num>      Set the komi\n"
    "       --clock <sec>     Initialize the timer.\n"
    "       --byo-time <sec>  Initialize the byo-yomi timer.\n"
    "       --byo-period <stones>  Initialize the byo-yomi period.\n"
    "\n"
    "Informative Output:\n"
    "   -v, --version         Display the version of Quorvin\n"
    "   -h, --help            Display this help message\n"
    "       --help debug      Display help about debugging options\n"
    "       --copyright       Display copyright notice\n"
    "\n",
    10, 16.0, MIN_BOARD, MAX_BOARD, MAX_HANDICAP);
}

void show_debug_help()
{
  std::fprintf(stderr,
    "\nDebugging Options:\n\n"
    "       --testmode <mode> set the test mode (requires -l, implies --mode test)\n"
    "                         move: test against the moves of the file\n"
    "                         annotation: test against the marked moves\n"
    "                         both: both of these\n"
    "                         game: play the whole game as a test\n"
    "                         This overrides a testmode=... comment in the sgf file\n"
    "   -a, --allpats         test all patterns\n"
    "   -T, --printboard      colored display of dragons\n"
    "   -E                    colored display of eye spaces\n"
    "   -d, --debug <flags>   debugging output (see the debug bits)\n"
    "   -H, --hash <level>    hash (see the hash flags)\n"
    "   -w, --worms           print worm and dragon data and move reasons\n"
    "   -m, --moyo <level>    moyo debugging, show moyo board\n"
    "   -b, --benchmark num   benchmarking mode - can be used with -l\n"
    "   -s, --stack           stack trace (for debugging purposes)\n"
    "   -S, --statistics      print statistics (for debugging purposes)\n"
    "   -t, --trace           verbose tracing\n"
    "       --showtime        print timing diagnostic\n"
    "       --showscore       print estimated score\n"
    "   -r, --seed number     set random number seed\n"
    "       --decide-string <string>  can this string live? (try with -o)\n"
    "       --decide-dragon <dragon>  can this dragon live? (try with -o or -t)\n"
    "       --decide-position         evaluate all dragons (try with -o or -t)\n"
    "       --decide-eye <string>     evaluate the eye\n"
    "       --life <eyesize>          use eye reading code\n"
    "       --nofusekidb              turn off fuseki database\n"
    "       --nojosekidb              turn off joseki database\n"
    "       --debuginfluence <move>   print influence map after making a move\n"
    "       --score <end|last|move>   count or estimate territory\n"
    "       --profile-patterns        print statistics for pattern usage\n"
    "\n");
}

[[noreturn]] void fail_with_try_line()
{
  std::fprintf(stderr, "%s", try_line);
  std::exit(EXIT_FAILURE);
}

// A number with its base from the prefix (0x hexadecimal, 0 octal), as the
// flag options take it.  Text that is not a number reads as 0.
int number_with_base(const char *s)
{
  // Base 0 lets the prefix decide: "0x20" reads as 32, "020" as 16 and "20" as 20.
  return (int)std::strtol(s, nullptr, 0);
}

// The cache budget in megabytes, read like atof; values beyond the range
// of a float become infinite, which the cache sizing refuses.
float megabytes(const char *s)
{
  // The value is compared as a double first, since converting a double beyond the range of float
  // is undefined. "1e300", for example, becomes positive infinity instead of reaching the cast.
  double v = std::atof(s);
  if (v > FLT_MAX)
    return HUGE_VALF;
  if (v < -FLT_MAX)
    return -HUGE_VALF;
  return (float)v;
}

// A whole number as the count options take it: text that is not a number
// reads as 0, and values beyond an int are clamped instead of overflowing.
int whole_number(const char *s)
{
  int value;
  read_whole_number(s, &value);
  return value;
}

// --help, -h: the version line, then the main help, the debugging help or
// nothing, by the word that follows.
[[noreturn]] void handle_help(int argc, char **argv)
{
  show_version();
  // optarg is set only when the word is attached, as in --help=debug or -hdebug. For "--help
  // debug" the word is still waiting in argv at optind, so it is fetched from there.
  const char *word = optarg;
  if (!word && optind < argc)
    word = argv[optind];
  // Only the first five letters are compared, so "debugging" works as well.
  if (!word)
    show_help();
  else if (std::strncmp(word, "debug", 5) == 0)
    show_debug_help();
  // Help ends the run at once: options after it on the command line are never looked at.
  std::exit(EXIT_SUCCESS);
}

[[noreturn]] void invalid_coordinate(const char *text)
{
  std::fprintf(stderr, "Invalid board coordinate: %s\n", text);
  std::exit(EXIT_FAILURE);
}

// --testmode: the words are compared whole.
void set_testmode(const char *word, entry_values &v)
{
  if (std::strcmp(word, "move") == 0)
    v.test = MOVE_ONLY;
  else if (std::strcmp(word, "annotation") == 0)
    v.test = ANNOTATION_ONLY;
  else if (std::strcmp(word, "game") == 0)
    v.test = GAME;
  else if (std::strcmp(word, "both") == 0) {
    // Ends the run here, so the value BOTH never gets into v.test.
    std::printf("Testmode: 'both' doesn't currently work \n");
    std::exit(EXIT_FAILURE);
  }
  else {
    std::fprintf(stderr, "Invalid test mode selection: %s\n", word);
    fail_with_try_line();
  }
}

// The vertex of --decide-string, --decide-dragon and --decide-eye.
void set_decide_vertex(const char *text, entry_values &v, mode decide_mode)
{
  // Three characters are enough for a letter and a two-digit row such as "T19". Only the length is
  // checked now, because the board size is not settled until the file is loaded; decide turns the
  // text into a vertex later.
  if (std::strlen(text) > 3)
    invalid_coordinate(text);
  qv_snprintf(v.decide_this, sizeof v.decide_this, "%s", text);
  v.playmode = decide_mode;
}

// --decide-semeai: two vertices joined by "/".
void set_decide_semeai(const char *text, entry_values &v)
{
  const char *slash = std::strchr(text, '/');
  // Seven characters are two full vertices and the slash, as in "Q16/R15" (3 + 1 + 3). The limit
  // also keeps both halves within their eight-byte buffers. A missing slash or nothing after it is
  // refused here.
  if (std::strlen(text) > 7 || !slash || slash[1] == '\0') {
    std::fprintf(stderr, "usage: --decidedragon [first dragon]/[second dragon]\n");
    std::exit(EXIT_FAILURE);
  }
  // The precision limits the copy to the characters before the slash: for "Q16/R15" it is 3, which
  // gives "Q16".
  qv_snprintf(v.decide_this, sizeof v.decide_this, "%.*s", (int)(slash - text), text);
  qv_snprintf(v.decide_that, sizeof v.decide_that, "%s", slash + 1);
  v.playmode = MODE_DECIDE_SEMEAI;
}

// Takes the options from left to right, so where two set the same value the later one wins. Some
// go straight into engine globals, the rest into v for main and run_mode. No game file is read
// here; a bad value ends the process with the try line or a message of its own.
void parse_options(int argc, char **argv, entry_values &v)
{
  int c;
  while ((c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1) {
    switch (c) {
    // Code 1 is a bare argument, so "quorvin game.sgf" does the same as "quorvin -l game.sgf".
    // With several names the last one is loaded.
    case 1:
    case 'l':
      v.infilename = optarg;
      break;
    case 'L':
      v.untilstring = optarg;
      break;
    case 'o':
      // The name is kept twice: the pointer serves main and the decide functions, while gameinfo
      // has its own copy, cut to the size of its buffer.
      v.outfile = optarg;
      qv_snprintf(v.gameinfo.outfilename, sizeof v.gameinfo.outfilename, "%s", optarg);
      break;
    case OPT_PRINTSGF:
      // Chooses the mode as well as the file, so a mode option further along the line replaces the
      // mode but leaves the file name set.
      v.printsgffile = optarg;
      v.playmode = MODE_LOAD_AND_PRINT;
      break;
    case OPT_MODE:
      if (std::strcmp(optarg, "ascii") == 0)
        v.playmode = MODE_ASCII;
      else if (std::strcmp(optarg, "brelk") == 0)
        v.playmode = MODE_ASCII_BRELK;
      else if (std::strcmp(optarg, "gtp") == 0)
        v.playmode = MODE_GTP;
      else if (std::strcmp(optarg, "gmp") == 0)
        v.playmode = MODE_GMP;
      else if (std::strcmp(optarg, "test") == 0)
        v.playmode = MODE_TEST;
      else {
        std::fprintf(stderr, "Invalid mode selection: %s\n", optarg);
        fail_with_try_line();
      }
      break;
    case OPT_QUIET:
      quiet = 1;
      break;
    case OPT_BOARDSIZE: {
      int size = whole_number(optarg);
      if (size < MIN_BOARD || size > MAX_BOARD) {
        std::fprintf(stderr, "Illegal board size: %d.\n", size);
        fail_with_try_line();
      }
      v.boardsize = size;
      // main has already set the game up for 19x19, so the position is cleared again for the new
      // size. v.boardsize is needed too, for ensure_header and play_gmp.
      quorvin_clear_position(&v.gameinfo.position, size);
      break;
    }
    case OPT_COLOR:
      if (std::strcmp(optarg, "white") == 0)
        v.umove = WHITE;
      else if (std::strcmp(optarg, "black") == 0)
        v.umove = BLACK;
      else {
        std::fprintf(stderr, "Invalid color selection: %s\n", optarg);
        fail_with_try_line();
      }
      break;
    case OPT_HANDICAPSTONES: {
      int handicap = whole_number(optarg);
      if (handicap < 0 || handicap > MAX_HANDICAP) {
        std::fprintf(stderr, "Illegal handicap: %d.\n", handicap);
        fail_with_try_line();
      }
      v.gameinfo.handicap = handicap;
      break;
    }
    case OPT_KOMI:
      if (std::sscanf(optarg, "%f", &v.komi) != 1 || !komi_in_range(v.komi)) {
        std::fprintf(stderr, "Invalid komi selection: %s\n", optarg);
        fail_with_try_line();
      }
      // The komi is held in three places, v.komi, the game and the global game_komi. They are set
      // together, and only after the range check, so that they agree.
      v.gameinfo.komi = v.komi;
      game_komi = v.komi;
      break;
    case 'h':
      // No break is needed, because handle_help does not return.
      handle_help(argc, argv);
    case OPT_SHOWCOPYRIGHT:
      show_copyright();
      std::exit(EXIT_SUCCESS);
    case 'v':
      show_version();
      std::exit(EXIT_SUCCESS);
    case 'a':
      allpats = 1;
      break;
    case 'T':
      // Each -T adds one, while -E below stores 2 outright, so their order counts: "-T -E" ends at
      // 2 but "-E -T" at 3.
      printboard++;
      break;
    case 'E':
      printboard = 2;
      break;
    case 'd':
      // The flags are toggled, not added: "-d 1 -d 3" leaves 2, since bit 1 is switched on and
      // then off again. This relies on main setting debug to 0 before the options are parsed.
      debug ^= number_with_base(optarg);
      break;
    case 'D':
      // This and the other mandated_ values are stored as given with no range check at this point;
      // text that is not a number is stored as 0.
      mandated_depth = whole_number(optarg);
      break;
    case 'B':
      mandated_backfill_depth = whole_number(optarg);
      break;
    case OPT_BRANCH_DEPTH:
      mandated_branch_depth = whole_number(optarg);
      break;
    case OPT_BACKFILL2_DEPTH:
      mandated_backfill2_depth = whole_number(optarg);
      break;
    case OPT_SUPERSTRING_DEPTH:
      mandated_superstring_depth = whole_number(optarg);
      break;
    case 'F':
      mandated_fourlib_depth = whole_number(optarg);
      break;
    case 'K':
      mandated_ko_depth = whole_number(optarg);
      break;
    case OPT_AA_DEPTH:
      mandated_aa_depth = whole_number(optarg);
      break;
    case OPT_OWL_DISTRUST:
      mandated_owl_distrust_depth = whole_number(optarg);
      break;
    case OPT_OWL_BRANCH:
      mandated_owl_branch_depth = whole_number(optarg);
      break;
    case OPT_OWL_READING:
      mandated_owl_reading_depth = whole_number(optarg);
      break;
    case OPT_OWL_NODE_LIMIT:
      mandated_owl_node_limit = whole_number(optarg);
      break;
    case OPT_LEVEL:
      // Out-of-range levels are accepted and brought to the nearest limit, unlike the board size
      // and the handicap, which end the run.
      level = clamp_level(whole_number(optarg));
      break;
    case OPT_CHINESE_RULES:
      chinese_rules = 1;
      break;
    case OPT_JAPANESE_RULES:
      chinese_rules = 0;
      break;
    case OPT_ALLOW_SUICIDE:
      allow_suicide = 1;
      break;
    case OPT_CAPTURE_ALL_DEAD:
      capture_all_dead = 1;
      break;
    case OPT_PLAY_OUT_AFTERMATH:
      play_out_aftermath = 1;
      break;
    case 'w':
      printworms = 1;
      break;
    case 'm':
      printmoyo = number_with_base(optarg);
      break;
    case 's':
      showstack = 1;
      break;
    case 'S':
      showstatistics = 1;
      break;
    case 't':
      // Counts up, so repeating -t raises the level of tracing.
      verbose++;
      break;
    case 'r':
      // A seed of 0, or text that reads as 0, has the same effect as giving no seed. A negative
      // number wraps round: -1 becomes the largest unsigned value.
      v.seed = (unsigned int)whole_number(optarg);
      break;
    case OPT_LIFE:
      life = 1;
      break;
    case OPT_LIFE_EYESIZE:
      // Giving an eye size also switches the eye reading code on, so --life need not be added.
      life = 1;
      life_eyesize = whole_number(optarg);
      break;
    case OPT_NOFUSEKIDB:
      fusekidb = 0;
      break;
    case OPT_NOJOSEKIDB:
      josekidb = 0;
      break;
    case OPT_SHOWTIME:
      showtime = 1;
      break;
    case OPT_SHOWSCORE:
      showscore = 1;
      break;
    case 'H':
      hashflags = number_with_base(optarg);
      break;
    case 'M':
      memory = megabytes(optarg);
      break;
    case OPT_SCORE:
      // Shares untilstring with -L, so when both are given the later one counts.
      v.untilstring = optarg;
      // Sets the mode only if none has been chosen yet, unlike -b and --testmode, which replace an
      // earlier choice. With "--mode gtp --score end" the mode stays GTP.
      if (v.playmode == MODE_UNKNOWN)
        v.playmode = MODE_LOAD_AND_SCORE;
      break;
    case 'b':
      v.benchmark = whole_number(optarg);
      v.playmode = MODE_SOLO;
      break;
    case OPT_TESTMODE:
      v.playmode = MODE_TEST;
      set_testmode(optarg, v);
      break;
    case OPT_DECIDE_STRING:
      set_decide_vertex(optarg, v, MODE_DECIDE_STRING);
      break;
    case OPT_DECIDE_DRAGON:
      set_decide_vertex(optarg, v, MODE_DECIDE_DRAGON);
      break;
    case OPT_DECIDE_EYE:
      set_decide_vertex(optarg, v, MODE_DECIDE_EYE);
      break;
    case OPT_DECIDE_SEMEAI:
      set_decide_semeai(optarg, v);
      break;
    case OPT_DECIDE_POSITION:
      v.playmode = MODE_DECIDE_POSITION;
      break;
    case OPT_CLOCK_TIME:
      // Each clock option passes its own figure and -1 in the other two places. "--clock 600
      // --byo-time 30" therefore makes two calls, (600, -1, -1) and (-1, 30, -1), after the
      // starting call in main.
      clock_init(whole_number(optarg), -1, -1);
      clock_enable();
      break;
    case OPT_CLOCK_BYO_TIME:
      clock_init(-1, whole_number(optarg), -1);
      clock_enable();
      break;
    case OPT_CLOCK_BYO_PERIOD:
      clock_init(-1, -1, whole_number(optarg));
      clock_enable();
      break;
    case OPT_AUTOLEVEL:
      clock_init(-1, -1, -1);
      clock_enable();
      // The autolevel option sets no times of its own but enables the clock along with the
      // automatic level.
      clock_enable_autolevel();
      break;
    case OPT_PROFILE_PATTERNS:
      profile_patterns = 1;
      // The matching report_pattern_profiling call is made at the end of main, once the mode has
      // run.
      prepare_pattern_profiling();
      break;
    case OPT_DEBUG_INFLUENCE:
      // Three characters and the NUL fill the four-byte buffer exactly, so a longer text is
      // refused instead of being cut to a different vertex. main reads the vertex after parsing.
      if (std::strlen(optarg) > 3)
        invalid_coordinate(optarg);
      qv_snprintf(v.debuginfluence_move, sizeof v.debuginfluence_move, "%s", optarg);
      break;
    default:
      // By default getopt_long has already named the offending option on the error stream, so only
      // the try line is added.
      fail_with_try_line();
    }
  }
}

// The SIGTERM handler: sets the flag, and makes every later read of
// standard input see end of input.  Standard input is pointed at
// /dev/null rather than closed, so descriptor 0 is never handed out to a
// file the program opens later.
void sigterm_handler(int)
{
  // The flag comes first, so that a loop whose read is cut short by the change of standard input
  // finds it set.
  time_to_die = 1;
  if (!quiet) {
    // printf must not be called from a signal handler, whereas write may be. The 10 is the length
    // of the text with its line end, without the NUL. Keeping the result in a variable avoids a
    // warning about an ignored return value.
    ssize_t written = write(2, "*SIGTERM*\n", 10);
    (void)written;
  }
  int fd = open("/dev/null", O_RDONLY);
  if (fd >= 0) {
    // dup2 replaces descriptor 0 in one step. If descriptor 0 was closed beforehand, open itself
    // may return 0; closing fd then would undo the replacement, hence the test.
    dup2(fd, 0);
    if (fd != 0)
      close(fd);
  }
  else
    close(0);
  // With the default action restored, a second SIGTERM ends the process at once, even if the
  // program is not polling the flag.
  signal(SIGTERM, SIG_DFL);
}

[[noreturn]] void cannot_load(const char *infilename)
{
  std::fprintf(stderr, "Cannot open or parse '%s'\n", infilename);
  std::exit(EXIT_FAILURE);
}

// Opens the SGF record file; a file that cannot be opened ends the run.
void open_record(const char *name)
{
  // The sgffile_ calls work on one current file and take no handle, so the previous record has to
  // be closed before another is opened.
  if (!sgffile_open_file(name)) {
    std::fprintf(stderr, "Error: could not open '%s'\n", name);
    std::exit(EXIT_FAILURE);
  }
}

// Closes the SGF record file; a record that could not be written
// completely ends the run with status 1.
void close_record(const char *name)
{
  // The write error is asked for only when sgffile_close_file returns nonzero. The name serves the
  // message alone, so it should be that of the file being closed.
  if (sgffile_close_file() && sgffile_write_error()) {
    std::fprintf(stderr, "Error: could not write '%s'\n", name);
    std::exit(EXIT_FAILURE);
  }
}

// The load-and-print mode: the game of the file, replayed, as a record in
// the -o file, and its final position as setup properties in the
// --printsgf file.
void load_and_print(entry_values &v)
{
  // main has already opened the -o file by the time this runs, so the header written below and the
  // replayed moves go to that record first. The diagram gets a file of its own afterwards.
  SGFNode *root = v.sgftree.root;
  if (!root) {
    std::fprintf(stderr, "quorvin: --printsgf must be used with -l\n");
    std::exit(EXIT_FAILURE);
  }
  if (!gameinfo_load_sgfheader(&v.gameinfo, root))
    cannot_load(v.infilename);
  sgffile_write_gameinfo(&v.gameinfo, "load and print");
  // Yields the colour to move after the replay, which the diagram needs further down; EMPTY means
  // that the game could not be replayed.
  int next = gameinfo_play_sgftree(&v.gameinfo, root, v.untilstring);
  if (next == EMPTY)
    cannot_load(v.infilename);
  // The game record has to be finished before the diagram file is opened, or the two outputs would
  // compete for the same current file. Its write errors are reported here, under its own name.
  if (v.outfile)
    close_record(v.outfile);
  open_record(v.printsgffile);
  // From here on the diagram file is the open record. Renaming outfile makes main close that file
  // at the end and name it in any error, even when -o was not given.
  v.outfile = v.printsgffile;
  // The second file needs a header of its own, since the first one went into the -o record.
  sgffile_write_gameinfo(&v.gameinfo, "load and print");
  sgffile_printboard(next);
}

// The vertex of a decide mode on the loaded game's board.  The letter I is
// refused, as GTP refuses it.
bool decide_vertex(const char *text, int boardsize, int *m, int *n)
{
  if (text[0] == 'i' || text[0] == 'I')
    return false;
  return string_to_location(boardsize, text, m, n);
}

// A mode that needs a loaded file ends the run without one.
SGFNode *required_root(entry_values &v, const char *message)
{
  if (!v.sgftree.root) {
    // The message is passed as data through "%s", so a percent sign in it would not be taken as a
    // directive.
    std::fprintf(stderr, "%s", message);
    std::exit(EXIT_FAILURE);
  }
  return v.sgftree.root;
}

// The decide modes: replay the loaded game, then read the vertex given
// (two for the semeai).
void decide(entry_values &v)
{
  struct decide_texts {
    // Printed when no game was loaded.
    const char *no_file;
    // Printed when a vertex cannot be read. Null marks a mode that takes no vertex, and decide
    // then skips the reading.
    const char *strange;
  };
  // Left unset here; the default branch of the switch makes sure that each path fills it in.
  decide_texts t;
  switch (v.playmode) {
  case MODE_DECIDE_STRING:
    t = {"quorvin: --decide-string must be used with -l\n",
         "quorvin: --decide-string: strange coordinate \n"};
    break;
  case MODE_DECIDE_DRAGON:
    t = {"quorvin: --decidedragon must be used with -l\n",
         "quorvin: --decidedragon: strange coordinate \n"};
    break;
  case MODE_DECIDE_EYE:
    t = {"quorvin: --decideeye must be used with -l\n",
         "quorvin: --decideeye: strange coordinate \n"};
    break;
  case MODE_DECIDE_SEMEAI:
    t = {"quorvin: --decidesemeai must be used with -l\n",
         "usage: --decidedragon [first dragon]/[second dragon]\n"};
    break;
  default:
    t = {"quorvin: --decideposition must be used with -l\n", nullptr};
    break;
  }
  SGFNode *root = required_root(v, t.no_file);
  // The replay comes before the vertices are read, because they are measured on the board of the
  // loaded game and not on that of --boardsize.
  int to_move = gameinfo_play_sgftree(&v.gameinfo, root, v.untilstring);
  if (to_move == EMPTY)
    cannot_load(v.infilename);
  int boardsize = v.gameinfo.position.boardsize;
  // Filled only as far as the mode needs: none for the position, m and n for a single vertex, all
  // four for the semeai. The second switch has to read them by the same rule.
  int m, n, bi, bj;
  if (t.strange) {
    bool vertices = decide_vertex(v.decide_this, boardsize, &m, &n);
    // The && leaves the second vertex unread when the first has failed; either failure leads to
    // the same message.
    if (v.playmode == MODE_DECIDE_SEMEAI)
      vertices = vertices && decide_vertex(v.decide_that, boardsize, &bi, &bj);
    if (!vertices) {
      std::fprintf(stderr, "%s", t.strange);
      std::exit(EXIT_FAILURE);
    }
  }
  int answered;
  // The default here is the string mode, while in the switch above it is the position mode. A new
  // decide mode therefore needs a case in both, or it would pair the texts of one with the reading
  // of the other. The functions get the -o name themselves, as main opens no record for these
  // modes.
  switch (v.playmode) {
  case MODE_DECIDE_EYE: answered = decideeye(m, n, v.outfile); break;
  case MODE_DECIDE_DRAGON: answered = decidedragon(m, n, v.outfile); break;
  case MODE_DECIDE_POSITION: answered = decideposition(to_move, v.outfile); break;
  case MODE_DECIDE_SEMEAI: answered = decidesemeai(m, n, bi, bj, v.outfile); break;
  default: answered = decidestring(m, n, v.outfile); break;
  }
  if (!answered)
    std::exit(EXIT_FAILURE);
}

// Creates the header node of the game when no file was loaded: the
// command-line board size and komi.
void ensure_header(entry_values &v)
{
  // A loaded tree is left as it is, so its own root stands and the command-line size and komi are
  // not written into it.
  if (!v.sgftree.root)
    sgftreeCreateHeaderNode(&v.sgftree, v.boardsize, v.komi);
}

// Runs the chosen mode to its end. Modes that can start from nothing call ensure_header first;
// those that work on a record go through required_root or test for the root themselves. A failed
// load leaves the process from within, so main's closing steps are then skipped.
void run_mode(entry_values &v)
{
  switch (v.playmode) {
  case MODE_GTP:
    ensure_header(v);
    play_gtp();
    break;
  case MODE_GMP:
    ensure_header(v);
    play_gmp(v.boardsize);
    break;
  case MODE_LOAD_AND_ANALYZE: {
    SGFNode *root = required_root(v, "You must use -l infile with load and analyze mode.\n");
    if (!load_and_analyze_sgf_file(root, &v.gameinfo, v.untilstring, v.benchmark))
      cannot_load(v.infilename);
    break;
  }
  case MODE_LOAD_AND_SCORE:
    // Called for its check alone; the scoring function takes the whole tree and not the root.
    required_root(v, "quorvin: --score must be used with -l\n");
    if (!load_and_score_sgf_file(&v.sgftree, &v.gameinfo, v.untilstring))
      cannot_load(v.infilename);
    break;
  case MODE_LOAD_AND_PRINT:
    load_and_print(v);
    break;
  case MODE_SOLO:
    ensure_header(v);
    // The game shares the nodes of sgftree instead of having a tree of its own, so its moves carry
    // on from lastnode, whether that came from a file or from the new header.
    v.gameinfo.moves.root = v.sgftree.root;
    v.gameinfo.moves.lastnode = v.sgftree.lastnode;
    play_solo(&v.gameinfo, v.benchmark);
    break;
  case MODE_TEST:
    // The argument is evaluated first, so without a file the run ends before play_test starts.
    if (!play_test(required_root(v, "You must use -l infile with test mode.\n"), v.test))
      cannot_load(v.infilename);
    break;
  case MODE_DECIDE_STRING:
  case MODE_DECIDE_DRAGON:
  case MODE_DECIDE_SEMEAI:
  case MODE_DECIDE_POSITION:
  case MODE_DECIDE_EYE:
    decide(v);
    break;
  case MODE_ASCII_BRELK:
  case MODE_ASCII:
  default: {
    // The person's colour is what --color sets, so with the default of black the engine plays
    // white.
    v.gameinfo.computer_player = OTHER_COLOR(v.umove);
    ensure_header(v);
    int played = v.playmode == MODE_ASCII_BRELK
                     ? play_ascii_brelk(&v.sgftree, &v.gameinfo, v.infilename, v.untilstring)
                     : play_ascii(&v.sgftree, &v.gameinfo, v.infilename, v.untilstring);
    if (!played)
      cannot_load(v.infilename);
    break;
  }
  }
}

}  // namespace

int main(int argc, char **argv)
{
  // Installed before anything else, so that a signal during loading or start-up also goes through
  // the handler.
  signal(SIGTERM, sigterm_handler);

  entry_values v;
  // These defaults have to be in place before parse_options, which overwrites them or, in the case
  // of debug, toggles bits in them.
  level = 10;
  debug = 0;
  life = 0;
  life_eyesize = 10;
  fusekidb = 1;
  josekidb = 1;
  chinese_rules = 0;
  allow_suicide = 0;
  capture_all_dead = 0;
  play_out_aftermath = 0;
  // Starts with an hour of main time and no byo-yomi. The clock is not enabled here; the clock and
  // autolevel options do that.
  clock_init(3600, 0, 0);
  clock_init_autolevel(2, 10);
  sgftree_clear(&v.sgftree);
  // Must come before the options are parsed, since --boardsize, --handicap, --komi and -o write
  // into the game and clearing it later would lose their values.
  gameinfo_clear(&v.gameinfo, 19);

  parse_options(argc, argv, v);

  // The board size is checked here, before anything uses the board.
  if (v.infilename
      && (!sgftree_readfile(&v.sgftree, v.infilename) || !sgf_root_boardsize(v.sgftree.root)))
    cannot_load(v.infilename);

  // The move of --debug-influence is named on whatever board is in use
  // when the influence is computed (a loaded game or GTP may change the
  // size): the vertex is read on the largest board and handed on with its
  // row as on a 19x19 board, which keeps its distance from the bottom.
  if (v.debuginfluence_move[0]) {
    int i, j;
    if (!string_to_location(MAX_BOARD, v.debuginfluence_move, &i, &j))
      invalid_coordinate(v.debuginfluence_move);
    // With "C3" the row on the largest board is MAX_BOARD - 3. Taking off MAX_BOARD - 19 leaves
    // 16, which is 19 - 3, the third row from the bottom on a 19x19 board. Columns count from the
    // left edge, so j needs no shift.
    debug_influence_move(i - (MAX_BOARD - 19), j);
  }

  // Reached only when no option chose a mode. A file is analysed; otherwise a terminal on standard
  // input means a person at the keyboard, and a pipe or redirected input is taken for a GMP
  // partner.
  if (v.playmode == MODE_UNKNOWN) {
    if (v.infilename)
      v.playmode = MODE_LOAD_AND_ANALYZE;
    else
      v.playmode = isatty(STDIN_FILENO) ? MODE_ASCII : MODE_GMP;
  }

  // Done after parsing, so a seed from -r is kept. The time has a resolution of one second, so two
  // runs started within the same second get the same seed.
  if (v.seed == 0)
    v.seed = (unsigned int)std::time(nullptr);
  qv_srand(v.seed);
  // The seed in use is recorded in the game, also when it came from the time.
  v.gameinfo.seed = (int)v.seed;

  // Comes after the options because the cache budget from -M is passed in here.
  init_quorvin(memory);

  // The banner goes to the error stream, which keeps standard output free for the protocol modes.
  if (!quiet) {
    std::fprintf(stderr, "\n");
    show_version();
    show_copyright();
  }

  // Covers the five decide modes through their consecutive values. They receive the -o name
  // themselves, so main neither opens nor closes a record for them.
  bool decide_mode = v.playmode >= MODE_DECIDE_STRING && v.playmode <= MODE_DECIDE_EYE;
  // In the protocol modes standard output is the protocol stream; a record
  // written there would break every answer or packet after it.
  bool protocol_mode = v.playmode == MODE_GTP || v.playmode == MODE_GMP;
  // This test has to precede open_record, which would otherwise already have taken standard output
  // for the record.
  if (v.outfile && protocol_mode && std::strcmp(v.outfile, "-") == 0) {
    std::fprintf(stderr, "quorvin: -o - cannot be used with GTP or GMP, whose protocol runs "
                         "on standard output\n");
    return EXIT_FAILURE;
  }
  if (v.outfile && !decide_mode)
    open_record(v.outfile);

  // Set before the mode starts, so that it holds for all the output of the run.
  protocol_on_stdout = protocol_mode;
  run_mode(v);

  // outfile may have changed since the opening above: load_and_print points it at the diagram
  // file, which is then the one to close and check.
  if (v.outfile && !decide_mode)
    close_record(v.outfile);
  if (profile_patterns)
    report_pattern_profiling();
  clock_report_autolevel(nullptr, OTHER_COLOR(v.umove));
  // In solo mode v.gameinfo.moves points at the same nodes, so the tree is freed through sgftree
  // alone; freeing it through the game as well would release the nodes twice.
  sgftree_free(&v.sgftree);
  return EXIT_SUCCESS;
}
