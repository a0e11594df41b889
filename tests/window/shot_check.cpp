// Checks a screenshot of the program's window (an xwd dump), or of the web page's canvas (a PNG), against
// what the screen should show there.
//
//   shot_check FILE.xwd|FILE.png SCALE LEFT TOP CHECK...
//
// SCALE is the whole number of window pixels per screen pixel, LEFT and TOP the window position of the
// picture's top-left corner. A SCALE with decimals is a picture enlarged by nearest neighbour to fill a
// space (a page on a phone): each screen pixel is then read at the window pixel under its centre, and
// LEFT and TOP may have decimals too. Checks:
//   crisp                    every screen pixel is one uniform SCALE x SCALE block of a palette colour,
//                            and the window is black outside the picture (whole-number SCALE only)
//   pixel X Y COLOUR         screen pixel (X, Y) shows palette colour COLOUR
//   text ROW COLUMN COLOUR HEX  the text cells from (ROW, COLUMN) on show the code page 437 bytes HEX in
//                            palette colour COLOUR on black
//   find COLOUR HEX          the bytes HEX are drawn somewhere in COLOUR (glyph pixels in that colour, the
//                            cell's other pixels not); prints "found X Y", the screen pixel of the first
//                            glyph's top-left corner
//   read ROW                 prints "row ROW: TEXT", the text row as the font reads it (any colour on
//                            black; "?" for a cell that shows no glyph); always passes
//   same PATH                the picture equals, pixel for pixel, the 640x480 PNG at PATH (a screen saved
//                            at scale 1)
//   png PATH                 writes the screenshot as a PNG for people to look at
//   clipped W H              the window is W x H pixels, smaller than the picture, which is cut off at its
//                            right and bottom edges (give it first; later checks must stay inside the window)
// Exits 0 when every check passes, 1 otherwise.
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "screen/font.h"
#include "screen/screen.h"

namespace {

constexpr int WIDTH = qv::Screen::WIDTH;
constexpr int HEIGHT = qv::Screen::HEIGHT;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t bigEndian32(const std::vector<unsigned char>& data, std::size_t at) {
  return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 | std::uint32_t{data[at + 2]} << 8 |
         data[at + 3];
}

int lowestBit(std::uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// An xwd dump of a true-colour window: header fields are big-endian, pixels in the dump's byte order.
std::optional<Image> readXwd(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), {}};
  if (data.size() < 100) return std::nullopt;
  auto field = [&](int index) { return bigEndian32(data, static_cast<std::size_t>(index) * 4); };
  std::uint32_t headerSize = field(0);
  Image image;
  image.width = static_cast<int>(field(4));
  image.height = static_cast<int>(field(5));
  std::uint32_t byteOrder = field(7);
  std::uint32_t bitsPerPixel = field(11);
  std::uint32_t bytesPerLine = field(12);
  std::uint32_t masks[3] = {field(14), field(15), field(16)};
  std::uint32_t colours = field(19);
  if (bitsPerPixel != 32 && bitsPerPixel != 24) return std::nullopt;
  std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
  if (data.size() < start + static_cast<std::size_t>(bytesPerLine) * image.height) return std::nullopt;
  int bytes = static_cast<int>(bitsPerPixel / 8);
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = &data[start + static_cast<std::size_t>(y) * bytesPerLine + x * bytes];
      std::uint32_t value = 0;
      for (int i = 0; i < bytes; ++i) {
        int shift = byteOrder == 0 ? 8 * i : 8 * (bytes - 1 - i);  // 0: least significant byte first
        value |= std::uint32_t{p[i]} << shift;
      }
      std::uint32_t rgb = 0;
      for (std::uint32_t mask : masks) rgb = rgb << 8 | ((value & mask) >> lowestBit(mask) & 0xFF);
      image.rgb[static_cast<std::size_t>(y) * image.width + x] = rgb;
    }
  return image;
}

std::optional<Image> readPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.rgb.size(); ++i)
    image.rgb[i] = std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  return image;
}

bool isPng(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0; }

bool writePng(const Image& image, const std::string& path) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t c = image.at(x, y);
      row[x * 3] = c >> 16 & 0xFF;
      row[x * 3 + 1] = c >> 8 & 0xFF;
      row[x * 3 + 2] = c & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
  return true;
}

std::string fromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

struct Shot {
  const Image& image;
  double scale;
  double left;
  double top;

  bool whole() const { return scale == std::floor(scale) && left == std::floor(left) && top == std::floor(top); }
  // The colour of a screen pixel: the top-left window pixel of its block; at a scale with decimals, the
  // window pixel under the screen pixel's centre.
  std::uint32_t screenPixel(int x, int y) const {
    const double offset = whole() ? 0 : 0.5;
    return image.at(static_cast<int>(std::floor(left + (x + offset) * scale)),
                    static_cast<int>(std::floor(top + (y + offset) * scale)));
  }
  // Whether every screen pixel read lies in the window.
  bool fits() const {
    if (whole()) return left + WIDTH * scale <= image.width && top + HEIGHT * scale <= image.height;
    return left >= 0 && top >= 0 && std::floor(left + (WIDTH - 0.5) * scale) < image.width &&
           std::floor(top + (HEIGHT - 0.5) * scale) < image.height;
  }
  bool inPicture(int wx, int wy) const {
    return wx >= left && wx < left + WIDTH * scale && wy >= top && wy < top + HEIGHT * scale;
  }
};

bool isPaletteColour(std::uint32_t rgb) {
  for (std::uint32_t c : qv::PALETTE)
    if (c == rgb) return true;
  return false;
}

bool checkCrisp(const Shot& shot) {
  if (!shot.whole()) {
    std::printf("crisp: a picture at scale %g from (%g, %g) has no whole-number blocks\n", shot.scale, shot.left,
                shot.top);
    return false;
  }
  if (!shot.fits()) {
    std::printf("crisp: the picture does not fit into the %dx%d window\n", shot.image.width, shot.image.height);
    return false;
  }
  int faults = 0;
  for (int wy = 0; wy < shot.image.height; ++wy)
    for (int wx = 0; wx < shot.image.width; ++wx) {
      std::uint32_t c = shot.image.at(wx, wy);
      std::uint32_t expected = 0;
      if (shot.inPicture(wx, wy)) {
        expected = shot.screenPixel(static_cast<int>((wx - shot.left) / shot.scale),
                                    static_cast<int>((wy - shot.top) / shot.scale));
        if (!isPaletteColour(c)) expected = ~0u;
      }
      if (c != expected && faults++ < 5)
        std::printf("crisp: window pixel (%d, %d) is %06x, expected %06x\n", wx, wy, c, expected);
    }
  if (faults) std::printf("crisp: %d window pixels out of place\n", faults);
  return faults == 0;
}

bool checkPixel(const Shot& shot, int x, int y, int colour) {
  std::uint32_t c = shot.screenPixel(x, y);
  if (c == qv::PALETTE[colour]) return true;
  std::printf("pixel (%d, %d) is %06x, expected colour %d (%06x)\n", x, y, c, colour, qv::PALETTE[colour]);
  return false;
}

// Whether the glyph of `ch` stands with its top-left corner at screen pixel (x, y) in `colour`; with
// `onBlack` the cell's other pixels must be black, else they must only differ from the colour.
bool glyphAt(const Shot& shot, int x, int y, unsigned char ch, std::uint32_t colour, bool onBlack) {
  const qv::Glyph& glyph = qv::GLYPHS[ch];
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 8; ++column) {
      std::uint32_t c = shot.screenPixel(x + column, y + row);
      bool set = glyph[row] & (0x80 >> column);
      if (set ? c != colour : (onBlack ? c != 0 : c == colour)) return false;
    }
  return true;
}

bool checkText(const Shot& shot, int row, int column, int colour, const std::string& bytes) {
  bool ok = true;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    int x = (column - 1 + static_cast<int>(i)) * 8;
    int y = (row - 1) * 16;
    if (!glyphAt(shot, x, y, static_cast<unsigned char>(bytes[i]), qv::PALETTE[colour], true)) {
      std::printf("text: row %d column %d does not show byte %02x in colour %d\n", row,
                  column + static_cast<int>(i), static_cast<unsigned char>(bytes[i]), colour);
      ok = false;
    }
  }
  return ok;
}

bool findText(const Shot& shot, int colour, const std::string& bytes) {
  int width = static_cast<int>(bytes.size()) * 8;
  for (int y = 0; y + 16 <= HEIGHT; ++y)
    for (int x = 0; x + width <= WIDTH; ++x) {
      bool all = true;
      for (std::size_t i = 0; all && i < bytes.size(); ++i)
        all = glyphAt(shot, x + static_cast<int>(i) * 8, y, static_cast<unsigned char>(bytes[i]),
                      qv::PALETTE[colour], false);
      if (all) {
        std::printf("found %d %d\n", x, y);
        return true;
      }
    }
  std::printf("find: the text %s in colour %d is not in the picture\n", bytes.c_str(), colour);
  return false;
}

// The character a text cell shows in any one colour on black, or '?'.
char readCell(const Shot& shot, int row, int column) {
  int x = (column - 1) * 8;
  int y = (row - 1) * 16;
  std::uint32_t colour = 0;
  for (int dy = 0; dy < 16 && !colour; ++dy)
    for (int dx = 0; dx < 8 && !colour; ++dx) colour = shot.screenPixel(x + dx, y + dy);
  if (!colour) return ' ';
  for (int ch = 33; ch < 256; ++ch)
    if (glyphAt(shot, x, y, static_cast<unsigned char>(ch), colour, true)) return static_cast<char>(ch);
  return '?';
}

bool checkSame(const Shot& shot, const std::string& path) {
  std::optional<Image> expected = readPng(path);
  if (!expected || expected->width != WIDTH || expected->height != HEIGHT) {
    std::printf("same: %s is no 640x480 PNG\n", path.c_str());
    return false;
  }
  int faults = 0;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      std::uint32_t c = shot.screenPixel(x, y);
      if (c != expected->at(x, y) && faults++ < 5)
        std::printf("same: pixel (%d, %d) is %06x, expected %06x\n", x, y, c, expected->at(x, y));
    }
  if (faults) std::printf("same: %d pixels differ from %s\n", faults, path.c_str());
  return faults == 0;
}

void readRow(const Shot& shot, int row) {
  std::string text;
  for (int column = 1; column <= qv::Screen::TEXT_COLUMNS; ++column) text += readCell(shot, row, column);
  text.erase(text.find_last_not_of(' ') + 1);
  std::printf("row %d: %s\n", row, text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: shot_check FILE.xwd|FILE.png SCALE LEFT TOP CHECK...\n");
    return 2;
  }
  std::optional<Image> image = isPng(argv[1]) ? readPng(argv[1]) : readXwd(argv[1]);
  if (!image) {
    std::printf("%s is no true-colour xwd dump or PNG\n", argv[1]);
    return 1;
  }
  Shot shot{*image, std::stod(argv[2]), std::stod(argv[3]), std::stod(argv[4])};
  bool ok = true;
  std::vector<std::string> args(argv + 5, argv + argc);
  const bool clipped = !args.empty() && args[0] == "clipped";
  if (clipped) {
    const int width = std::stoi(args.at(1));
    const int height = std::stoi(args.at(2));
    if (image->width != width || image->height != height) {
      std::printf("clipped: the window is %dx%d, not %dx%d\n", image->width, image->height, width, height);
      ok = false;
    }
    args.erase(args.begin(), args.begin() + 3);
  } else if (!shot.fits()) {
    std::printf("the picture at scale %g from (%g, %g) does not fit into the %dx%d window\n", shot.scale,
                shot.left, shot.top, image->width, image->height);
    return 1;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& check = args[i];
    auto number = [&](std::size_t k) { return std::stoi(args.at(i + k)); };
    if (check == "crisp") {
      ok &= checkCrisp(shot);
    } else if (check == "pixel") {
      ok &= checkPixel(shot, number(1), number(2), number(3));
      i += 3;
    } else if (check == "text") {
      ok &= checkText(shot, number(1), number(2), number(3), fromHex(args.at(i + 4)));
      i += 4;
    } else if (check == "find") {
      ok &= findText(shot, number(1), fromHex(args.at(i + 2)));
      i += 2;
    } else if (check == "read") {
      readRow(shot, number(1));
      i += 1;
    } else if (check == "same") {
      ok &= checkSame(shot, args.at(i + 1));
      i += 1;
    } else if (check == "png") {
      ok &= writePng(*image, args.at(i + 1));
      i += 1;
    } else {
      std::printf("unknown check %s\n", check.c_str());
      return 2;
    }
  }
  return ok ? 0 : 1;
}
