// The picture writer's inputs that take sizes or names: a picture of any width, height, transparent
// colour and colour list (encoded and read back by libpng), the screen's picture at any scale, the saved
// picture's name from any local time, and the pictures folder from any user-dirs.dirs file.
//
// Input: a first line of numbers, the first choosing which, then what that one reads:
//   0 WIDTH HEIGHT TRANSPARENT, the colours in the bytes after the line (repeated to fill a small picture)
//   1 SCALE
//   2 YEAR MONTH DAY HOUR MINUTE SECOND WEEKDAY YEARDAY DST (the fields of std::tm as they are)
//   3, the file user-dirs.dirs in the bytes after the line
#include <png.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "picture/picture_folder.h"
#include "picture/png_picture.h"
#include "presenter/picture_name.h"

namespace {

// The encoded picture read back shows each pixel in its palette colour, opaque but for the transparent one.
void checkReadBack(const qv::IndexedPicture& picture, const std::vector<std::uint8_t>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  QV_FUZZ_CHECK(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0);
  QV_FUZZ_CHECK(static_cast<int>(image.width) == picture.width && static_cast<int>(image.height) == picture.height);
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  QV_FUZZ_CHECK(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0);
  for (std::size_t i = 0; i < picture.colours.size(); ++i) {
    const int colour = picture.colours[i] & 15;
    const std::uint32_t rgb = qv::PALETTE[colour];
    const std::uint8_t* p = &pixels[4 * i];
    QV_FUZZ_CHECK(p[0] == ((rgb >> 16) & 255) && p[1] == ((rgb >> 8) & 255) && p[2] == (rgb & 255));
    QV_FUZZ_CHECK(p[3] == (colour == picture.transparentColour ? 0 : 255));
  }
}

void encodePicture(qv::fuzzing::LineInput& input) {
  qv::IndexedPicture picture;
  picture.width = input.nextInt();
  picture.height = input.nextInt();
  picture.transparentColour = input.nextInt();
  const bool fits = picture.width > 0 && picture.height > 0 &&
                    static_cast<long long>(picture.width) * picture.height <= (1 << 16);
  const std::vector<std::uint8_t> rest(input.rest().begin(), input.rest().end());
  // The colour list of the stated size where it is small, else whatever bytes are left.
  if (fits && !rest.empty()) {
    picture.colours.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < picture.colours.size(); ++i) picture.colours[i] = rest[i % rest.size()];
  } else {
    picture.colours = rest;
  }
  const std::vector<std::uint8_t> bytes = qv::encodePng(picture);
  const bool described = picture.width > 0 && picture.height > 0 &&
                         picture.colours.size() == static_cast<std::size_t>(picture.width) * picture.height;
  QV_FUZZ_CHECK(bytes.empty() == !described);
  if (!bytes.empty()) checkReadBack(picture, bytes);
}

void screenAtScale(qv::fuzzing::LineInput& input) {
  static qv::Screen screen;
  const int scale = input.nextInt();
  const qv::IndexedPicture picture = qv::screenPicture(screen, scale);
  QV_FUZZ_CHECK(picture.width > 0 && picture.width % qv::Screen::WIDTH == 0);
  QV_FUZZ_CHECK(picture.height * qv::Screen::WIDTH == picture.width * qv::Screen::HEIGHT);
  QV_FUZZ_CHECK(picture.colours.size() == static_cast<std::size_t>(picture.width) * picture.height);
}

void nameOfTime(qv::fuzzing::LineInput& input) {
  std::tm time{};
  for (int* field : {&time.tm_year, &time.tm_mon, &time.tm_mday, &time.tm_hour, &time.tm_min, &time.tm_sec,
                     &time.tm_wday, &time.tm_yday, &time.tm_isdst})
    *field = input.nextInt();
  const std::string name = qv::pictureFileName(time);
  // One file name in the folder, never a path, and always the program's own kind of name.
  QV_FUZZ_CHECK(name.starts_with("quorvelandrix-") && name.ends_with(".png"));
  QV_FUZZ_CHECK(name.find('/') == std::string::npos && name.find('\0') == std::string::npos);
}

void folderOfConfiguration(qv::fuzzing::LineInput& input) {
  static const std::filesystem::path home = [] {
    char pattern[] = "/tmp/qv-fuzz-home-XXXXXX";
    return std::filesystem::path(mkdtemp(pattern));
  }();
  {
    std::ofstream file(home / "user-dirs.dirs", std::ios::binary | std::ios::trunc);
    const std::string_view text = input.rest();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const std::filesystem::path folder = qv::picturesFolder({home.string(), home.string()});
  QV_FUZZ_CHECK(folder == home || std::filesystem::is_directory(folder));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  switch (input.nextInt()) {
    case 0: encodePicture(input); break;
    case 1: screenAtScale(input); break;
    case 2: nameOfTime(input); break;
    case 3: folderOfConfiguration(input); break;
    default: break;
  }
  return 0;
}
