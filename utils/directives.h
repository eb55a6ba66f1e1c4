// The directive walk shared by the trace printer and the GTP answers:
// text with one-character %-directives, of which each printer adds its own.
#pragma once

#include <cstdarg>
#include <cstdio>

// Writes one directive other than %c, %d and %s to `out`, taking its
// arguments from *ap; false for a directive it does not know.
using directive_writer = bool (*)(FILE *out, char directive, va_list *ap);

// Writes fmt to out: plain characters as they stand, %c, %d and %s as
// printf writes them, every other directive through `write`.  A directive
// neither knows is reported on `errors` as "\n\nUnknown format character
// '%c'\n"; a % that ends the text ends the output.
void write_directives(FILE *out, const char *fmt, va_list ap, directive_writer write,
                      FILE *errors);
