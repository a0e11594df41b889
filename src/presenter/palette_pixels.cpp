#include "presenter/palette_pixels.h"

namespace qv {

std::uint32_t bgraWord(std::uint8_t colour, Palette palette) {
  return 0xFF000000u | paletteColours(palette)[colour & 15];
}

void writeRgba(std::span<const std::uint8_t> colours, std::span<std::uint8_t> rgba, int transparentColour,
               Palette palette) {
  const auto& shown = paletteColours(palette);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t rgb = shown[colours[i] & 15];
    rgba[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(rgb);
    rgba[4 * i + 3] = colours[i] == transparentColour ? 0 : 0xFF;
  }
}

void writeBgra(std::span<const std::uint8_t> colours, std::span<std::uint32_t> words, Palette palette) {
  for (std::size_t i = 0; i < colours.size(); ++i) words[i] = bgraWord(colours[i], palette);
}

}  // namespace qv
