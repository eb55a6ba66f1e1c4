/*
 * Both directions step over I: column 8 gives J, and j gives back 8.
 */
#include "vertex_text.h"

char column_letter(int j)
{
  return (char)('A' + j + (j >= 8));
}

int letter_column(int c)
{
  int lower = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  if (lower < 'a' || lower > 'z' || lower == 'i')
    return -1;
  return lower - 'a' - (lower > 'i');
}
