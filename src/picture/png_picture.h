#pragma once
// The screen as a picture file: pictures of colour numbers encoded as 16-colour palette PNGs (4 bits per
// pixel, the screen's palette), and written to files without ever leaving a half-written one behind.
// Plain C++ and libpng; no window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/pending_file.h"
#include "screen/screen.h"

namespace qv {

// A picture in the screen's colour numbers 0..15, row by row from the top left.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colours;  // width * height
  int transparentColour = -1;         // a colour number shown transparent (an icon's background), or -1
  Palette palette = Palette::Screen;  // the colours the numbers stand for
};

// The screen's picture in the palette it is shown in, each pixel enlarged to a scale x scale block (scale taken into 1..LARGEST_PICTURE_SCALE).
IndexedPicture screenPicture(const Screen& screen, int scale = 1);

// The picture as the bytes of a PNG file with the picture's palette; empty if libpng fails.
std::vector<std::uint8_t> encodePng(const IndexedPicture& picture);

// Writes `bytes` to `path` through a temporary file beside it, so the file appears whole or not at all.
// With Overwrite::Never an existing file is left alone and reported. Returns the reason on failure.
std::optional<std::string> writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                          Overwrite overwrite);

}  // namespace qv
