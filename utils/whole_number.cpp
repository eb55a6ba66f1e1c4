#include "whole_number.h"

#include <cctype>
#include <climits>
#include <cstdlib>

int read_whole_number(const char *text, int *value, bool *saturated, int base)
{
  const char *s = text;
  while (std::isspace((unsigned char)*s))
    s++;
  const char *digits = (*s == '+' || *s == '-') ? s + 1 : s;
  if (!std::isdigit((unsigned char)*digits)) {
    *value = 0;
    if (saturated)
      *saturated = false;
    return 0;
  }
  // strtoll answers LLONG_MIN or LLONG_MAX when even a long long overflows,
  // which the clamp below takes like any other value beyond an int.
  char *end;
  long long v = std::strtoll(s, &end, base);
  if (saturated)
    *saturated = v > INT_MAX || v < INT_MIN;
  *value = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
  return (int)(end - text);
}
