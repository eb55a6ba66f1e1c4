#include "qv_utils.h"

#include <cstdio>
#include <ctime>

int qv_vsnprintf(char *dest, size_t len, const char *fmt, va_list args)
{
  if (len == 0)
    return 0;
  int n = std::vsnprintf(dest, len, fmt, args);
  dest[len - 1] = '\0';
  return n;
}

int qv_snprintf(char *dest, size_t len, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  int n = qv_vsnprintf(dest, len, fmt, args);
  va_end(args);
  return n;
}

// Wall-clock time at a resolution of whole seconds.
int qv_gettimeofday2(qv_timeval *tv)
{
  tv->tv_sec = (long)std::time(nullptr);
  tv->tv_usec = 0;
  return 1;
}

double qv_gettimeofday()
{
  qv_timeval tv;
  qv_gettimeofday2(&tv);
  return tv.tv_sec + 1.e-6 * tv.tv_usec;
}

const char *qv_version()
{
  return QV_VERSION_STRING;
}

// The board display would colour its output through these hooks; this
// program writes plain characters.
void qv_init_color()
{
}

void write_color_char(int c, int x)
{
  (void)c;
  std::fprintf(stderr, " %c", x);
}
