#pragma once
// Widths on the text grid, taken from the texts themselves: a screen text (code page 437) fills one
// cell per byte, so blanking or centring it needs nothing but the text.
#include <string>
#include <string_view>

namespace qv {

inline constexpr char SCREEN_BLANK = ' ';
inline constexpr char SCREEN_FULL_BLOCK = '\xDB';  // █, painted in black to wipe cells

// Cells a screen text fills.
int screenColumns(std::string_view screenText);

// `columns` cells of `fill` (none for a negative count).
std::string blankCells(int columns, char fill = SCREEN_BLANK);

// Cells of `fill` over exactly the cells of `screenText`, e.g. to wipe a notice.
std::string blankingOf(std::string_view screenText, char fill = SCREEN_BLANK);

// The offset from a field's start at which something `width` wide stands centred in a field `field`
// wide (the smaller half of the spare room before it; negative when it does not fit). Cells or pixels.
int centredOffset(int width, int field);

// `screenText` centred in a field of `field` cells, padded with blanks on both sides; a text wider
// than the field is returned whole.
std::string centredInField(std::string_view screenText, int field);

}  // namespace qv
