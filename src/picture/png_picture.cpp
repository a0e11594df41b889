#include "picture/png_picture.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace qv {

IndexedPicture screenPicture(const Screen& screen, int scale) {
  // Beyond the largest scale the picture's size no longer fits its counts (and no memory).
  scale = std::clamp(scale, 1, LARGEST_PICTURE_SCALE);
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels;
  screen.snapshot(0, pixels);
  IndexedPicture picture{Screen::WIDTH * scale, Screen::HEIGHT * scale, {}, -1, screen.palette()};
  if (scale == 1) {
    picture.colours.assign(pixels.begin(), pixels.end());
    return picture;
  }
  picture.colours.resize(static_cast<std::size_t>(picture.width) * picture.height);
  // Each screen row widened once, then repeated for the rows of its block.
  auto out = picture.colours.begin();
  for (int row = 0; row < Screen::HEIGHT; ++row) {
    const auto rowStart = out;
    for (int x = 0; x < Screen::WIDTH; ++x) out = std::fill_n(out, scale, pixels[row * Screen::WIDTH + x]);
    for (int copy = 1; copy < scale; ++copy) out = std::copy(rowStart, rowStart + picture.width, out);
  }
  return picture;
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Two pixels a byte, the left one in the high nibble, as PNG packs 4-bit palette rows.
std::vector<png_byte> packRow(const IndexedPicture& picture, int y) {
  std::vector<png_byte> row(static_cast<std::size_t>(picture.width + 1) / 2, 0);
  const std::uint8_t* colours = &picture.colours[static_cast<std::size_t>(y) * picture.width];
  for (int x = 0; x < picture.width; ++x)
    row[x / 2] |= static_cast<png_byte>((colours[x] & 15) << (x % 2 == 0 ? 4 : 0));
  return row;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const IndexedPicture& picture) {
  std::vector<std::uint8_t> bytes;
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.colours.size() != static_cast<std::size_t>(picture.width) * picture.height)
    return bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const auto& colours = paletteColours(picture.palette);
  std::array<png_color, 16> palette;
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = {static_cast<png_byte>(colours[i] >> 16), static_cast<png_byte>(colours[i] >> 8),
                  static_cast<png_byte>(colours[i])};
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  std::array<png_byte, 16> alpha;
  if (picture.transparentColour >= 0 && picture.transparentColour < 16) {
    alpha.fill(255);
    alpha[picture.transparentColour] = 0;
    png_set_tRNS(png, info, alpha.data(), picture.transparentColour + 1, nullptr);
  }
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    std::vector<png_byte> row = packRow(picture, y);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::optional<std::string> writeFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                          Overwrite overwrite) {
  PendingFile file(path);
  file.append(bytes);
  return file.takeName(overwrite);
}

}  // namespace qv
