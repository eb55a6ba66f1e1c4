// Portable utilities: bounded formatting, wall-clock time, the version
// string and the colour hooks of the board display.
#pragma once

#include <cstdarg>
#include <cstddef>

#define QV_VERSION_STRING "0.1"

int qv_snprintf(char *dest, size_t len, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
int qv_vsnprintf(char *dest, size_t len, const char *fmt, va_list args);

struct qv_timeval {
  long tv_sec;
  long tv_usec;
};
int qv_gettimeofday2(qv_timeval *tv);
double qv_gettimeofday();

const char *qv_version();

void qv_init_color();
void write_color_char(int c, int x);
