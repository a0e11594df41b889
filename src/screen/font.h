#pragma once
// The 8x16 code page 437 font: one glyph per byte value, 16 pixel rows of 8 pixels each, bit 7 of a row
// byte being the leftmost pixel. Compiled into the program (see cmake/Font.cmake).
#include <array>
#include <cstdint>

#include "screen/screen_size.h"

namespace qv {

using Glyph = std::array<std::uint8_t, CELL_HEIGHT>;

extern const std::array<Glyph, 256> GLYPHS;

// Calls paint(x, y, ink) for the CELL_WIDTH x CELL_HEIGHT pixels of the glyph of `ch`, row by row from the
// top left; `ink` tells whether the glyph sets the pixel.
template <typename Paint>
inline void forEachGlyphPixel(std::uint8_t ch, Paint&& paint) {
  const Glyph& glyph = GLYPHS[ch];
  for (int y = 0; y < CELL_HEIGHT; ++y) {
    for (int x = 0; x < CELL_WIDTH; ++x) paint(x, y, (glyph[y] & (0x80 >> x)) != 0);
  }
}

}  // namespace qv
