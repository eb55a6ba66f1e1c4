// Reading whole numbers from text without overflow.
#pragma once

// Reads a whole number at the start of `text` as "%d" reads it (base 10),
// or as "%i" does when `base` is 0 (a 0x prefix for hexadecimal, a leading
// 0 for octal): blanks, an optional sign, then digits.  A value beyond the
// range of int saturates at INT_MIN or INT_MAX, and `saturated` (when
// given) tells whether it did.  Returns the number of characters read,
// blanks included, with the value in *value; 0 when no digit follows the
// blanks and the sign, with *value 0 (so that callers may read like atoi).
int read_whole_number(const char *text, int *value, bool *saturated = nullptr, int base = 10);
