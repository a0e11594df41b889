#pragma once
// The 8x16 code page 437 font: one glyph per byte value, 16 pixel rows of 8 pixels each, bit 7 of a row
// byte being the leftmost pixel. Compiled into the program (see cmake/Font.cmake).
#include <array>
#include <cstdint>

namespace qv {

using Glyph = std::array<std::uint8_t, 16>;

extern const std::array<Glyph, 256> GLYPHS;

}  // namespace qv
