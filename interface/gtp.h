// The GTP protocol core: command loop, answer framing, decoders of colours,
// vertices and moves, and printers of vertices and formatted answers.
#pragma once

#include <cstdarg>
#include <string>

// A handler gets the rest of the line after the command word and the
// blanks behind it (without the line end) and the command's id (-1 when
// none); it writes the whole answer and returns GTP_OK to go on, GTP_QUIT
// to end the loop or GTP_FATAL after a panic.
using gtp_fn_ptr = int (*)(char *s, int id);

constexpr int GTP_OK = 0;
constexpr int GTP_QUIT = -1;
constexpr int GTP_FATAL = 1;

struct gtp_command {
  const char *name;
  gtp_fn_ptr function;
};

// A command line as the loop reads it: the line ends at a NUL or a '#';
// an id (digits, no blank needed before the word) may precede the command
// word; blanks separate the word from the rest.  An id beyond the range
// of int sets id_overflow (the loop answers "invalid id"); without an id,
// id is -1.  An empty command means a line with nothing to do.
struct gtp_line {
  int id = -1;
  bool id_overflow = false;
  std::string command;
  std::string rest;
};
gtp_line gtp_split_line(std::string line);

void gtp_main_loop(const gtp_command commands[]);
void gtp_internal_set_boardsize(int size);
void gtp_printid(int id, int status);
int gtp_finish_response();
int gtp_success(int id, const char *format, ...) __attribute__((format(printf, 2, 3)));
int gtp_failure(int id, const char *format, ...) __attribute__((format(printf, 2, 3)));
void gtp_panic();
void gtp_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void gtp_mprintf(const char *format, ...);
int gtp_decode_color(const char *s, int *color);
int gtp_decode_coord(const char *s, int *i, int *j);
int gtp_decode_move(const char *s, int *color, int *i, int *j);
void sort_moves(int n, int movei[], int movej[]);
void gtp_print_vertices(int n, int movei[], int movej[]);
void gtp_print_vertex(int i, int j);
