// Packed names of the SGF properties the program reads or writes: the
// first letter in the low byte, the second (a blank for one-letter names)
// in the high byte, as stored in SGFProperty::name.
#pragma once

constexpr short sgf_packed_name(char first, char second)
{
  return (short)((unsigned char)first | ((unsigned char)second << 8));
}

// Moves and setup.
constexpr short SGFB = sgf_packed_name('B', ' ');
constexpr short SGFW = sgf_packed_name('W', ' ');
constexpr short SGFAB = sgf_packed_name('A', 'B');
constexpr short SGFAW = sgf_packed_name('A', 'W');
constexpr short SGFAE = sgf_packed_name('A', 'E');
constexpr short SGFPL = sgf_packed_name('P', 'L');
constexpr short SGFIL = sgf_packed_name('I', 'L');

// Game information.
constexpr short SGFFF = sgf_packed_name('F', 'F');
constexpr short SGFGM = sgf_packed_name('G', 'M');
constexpr short SGFSZ = sgf_packed_name('S', 'Z');
constexpr short SGFKM = sgf_packed_name('K', 'M');
constexpr short SGFHA = sgf_packed_name('H', 'A');
constexpr short SGFRE = sgf_packed_name('R', 'E');
constexpr short SGFRU = sgf_packed_name('R', 'U');
constexpr short SGFGN = sgf_packed_name('G', 'N');
constexpr short SGFDT = sgf_packed_name('D', 'T');
constexpr short SGFAP = sgf_packed_name('A', 'P');
constexpr short SGFPB = sgf_packed_name('P', 'B');
constexpr short SGFPW = sgf_packed_name('P', 'W');
constexpr short SGFBR = sgf_packed_name('B', 'R');
constexpr short SGFWR = sgf_packed_name('W', 'R');
constexpr short SGFGC = sgf_packed_name('G', 'C');
constexpr short SGFUS = sgf_packed_name('U', 'S');
constexpr short SGFFG = sgf_packed_name('F', 'G');

// Comments and markup.
constexpr short SGFC = sgf_packed_name('C', ' ');
constexpr short SGFN = sgf_packed_name('N', ' ');
constexpr short SGFLB = sgf_packed_name('L', 'B');
constexpr short SGFTR = sgf_packed_name('T', 'R');
constexpr short SGFCR = sgf_packed_name('C', 'R');
constexpr short SGFSQ = sgf_packed_name('S', 'Q');
constexpr short SGFMA = sgf_packed_name('M', 'A');
constexpr short SGFSL = sgf_packed_name('S', 'L');
constexpr short SGFAR = sgf_packed_name('A', 'R');
constexpr short SGFLN = sgf_packed_name('L', 'N');
constexpr short SGFDD = sgf_packed_name('D', 'D');
constexpr short SGFVW = sgf_packed_name('V', 'W');
constexpr short SGFTB = sgf_packed_name('T', 'B');
constexpr short SGFTW = sgf_packed_name('T', 'W');

// Move annotations.
constexpr short SGFDO = sgf_packed_name('D', 'O');
constexpr short SGFTE = sgf_packed_name('T', 'E');
constexpr short SGFBM = sgf_packed_name('B', 'M');
constexpr short SGFIT = sgf_packed_name('I', 'T');

// Properties whose values are lists of points, which files may write in the
// compressed form "aa:cc" (a rectangle); the reader expands them.
inline bool sgf_is_point_list(short name)
{
  return name == SGFAB || name == SGFAW || name == SGFAE || name == SGFTR || name == SGFCR
         || name == SGFSQ || name == SGFMA || name == SGFSL || name == SGFDD || name == SGFVW
         || name == SGFTB || name == SGFTW;
}

// Properties whose values are composed of two parts joined by the first ":";
// a ":" in the second part is escaped when written.
inline bool sgf_is_composed(short name)
{
  return name == SGFLB || name == SGFAP || name == SGFAR || name == SGFLN || name == SGFFG;
}
