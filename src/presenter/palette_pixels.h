#pragma once
// The screen's colour numbers as the pixels a presenter hands to its platform. The colours themselves are
// the screen's palette; these only lay them out as a graphics library or a canvas wants them.
#include <cstdint>
#include <span>

#include "screen/screen.h"

namespace qv {

// A colour number (0..15) as the 32-bit word 0xAARRGGBB, opaque: BGRA bytes on a little-endian machine,
// what OpenGL takes as GL_BGRA with GL_UNSIGNED_INT_8_8_8_8_REV and X11 takes for an icon.
// `palette` says which colours the numbers stand for (the screen's, unless the picture is for print).
std::uint32_t bgraWord(std::uint8_t colour, Palette palette = Palette::Screen);

// Colour numbers as RGBA bytes, four per colour (a canvas's ImageData). A colour equal to
// `transparentColour` gets alpha 0, every other one alpha 255.
void writeRgba(std::span<const std::uint8_t> colours, std::span<std::uint8_t> rgba, int transparentColour = -1,
               Palette palette = Palette::Screen);

// Colour numbers as 0xAARRGGBB words, one per colour.
void writeBgra(std::span<const std::uint8_t> colours, std::span<std::uint32_t> words,
               Palette palette = Palette::Screen);

}  // namespace qv
