// Board columns as letters, the way Go programs print and read vertices:
// A to H, then J onward (I is skipped, so J is the ninth column).  Rows are
// counted from the bottom by the callers, who know the board size.
#pragma once

// The letter of column j (0 for A).
char column_letter(int j);

// The column of a letter of either case; -1 for I and for anything that is
// not a letter.
int letter_column(int c);
