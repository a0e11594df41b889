#include "picture/png_picture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <unistd.h>

namespace qv {

IndexedPicture screenPicture(const Screen& screen, int scale) {
  // Beyond the largest scale the picture's size no longer fits its counts (and no memory).
  scale = std::clamp(scale, 1, LARGEST_PICTURE_SCALE);
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels;
  screen.snapshot(0, pixels);
  IndexedPicture picture{Screen::WIDTH * scale, Screen::HEIGHT * scale, {}, -1};
  picture.colours.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.colours[static_cast<std::size_t>(y) * picture.width + x] =
          pixels[(y / scale) * Screen::WIDTH + x / scale];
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
  std::array<png_color, 16> palette;
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = {static_cast<png_byte>(PALETTE[i] >> 16), static_cast<png_byte>(PALETTE[i] >> 8),
                  static_cast<png_byte>(PALETTE[i])};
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
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary = (folder / ".quorvelandrix-XXXXXX").string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return std::strerror(errno);

  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string reason = std::strerror(n < 0 ? errno : EIO);
      ::close(fd);
      ::unlink(temporary.c_str());
      return reason;
    }
    written += static_cast<std::size_t>(n);
  }
  const mode_t mask = ::umask(0);  // the permissions any new file gets: rw for all, less the user's umask
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::close(fd) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(temporary.c_str());
    return reason;
  }
  // A hard link fails where the name exists, so an existing file is never replaced; rename replaces it.
  const int moved = overwrite == Overwrite::Never ? ::link(temporary.c_str(), path.c_str())
                                                  : ::rename(temporary.c_str(), path.c_str());
  const std::string reason = moved != 0 ? std::strerror(errno) : "";
  ::unlink(temporary.c_str());  // after rename it is gone already; after link the name stays
  if (moved != 0) return reason;
  return std::nullopt;
}

}  // namespace qv
