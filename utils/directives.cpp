/*
 * Walks the format once with a single argument cursor, which the built-in cases and the caller's
 * writer advance in turn, so arguments must follow the order of the directives.
 */
#include "directives.h"

void write_directives(FILE *out, const char *fmt, va_list ap, directive_writer write,
                      FILE *errors)
{
  // A copy of our own, whose address the writers may take.
  va_list args;
  va_copy(args, ap);
  for (; *fmt; fmt++) {
    if (*fmt != '%') {
      std::fputc(*fmt, out);
      continue;
    }
    char directive = *++fmt;
    // Stops here because the loop's own increment would step past the terminator.
    if (directive == '\0')
      break;
    switch (directive) {
    case 'c':
      std::fputc(va_arg(args, int), out);
      break;
    case 'd':
      std::fprintf(out, "%d", va_arg(args, int));
      break;
    case 's':
      std::fputs(va_arg(args, const char *), out);
      break;
    default:
      if (!write(out, directive, &args))
        std::fprintf(errors, "\n\nUnknown format character '%c'\n", directive);
      break;
    }
  }
  va_end(args);
}
