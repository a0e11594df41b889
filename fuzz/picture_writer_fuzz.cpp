// The picture writer's inputs that take sizes or names: a picture of any width, height, transparent
// colour and colour list (encoded and read back by libpng), the screen's picture at any scale, the saved
// picture's name from any local time, and the pictures folder from any user-dirs.dirs file.
//
// Input: a first line of numbers, the first choosing which, then what that one reads:
//   0 WIDTH HEIGHT TRANSPARENT, the colours in the bytes after the line (repeated to fill a small picture)
//   1 SCALE
//   2 YEAR MONTH DAY HOUR MINUTE SECOND WEEKDAY YEARDAY DST (the fields of std::tm as they are)
//   3, the file user-dirs.dirs in the bytes after the line
//   4 LAT LON YEAR MONTH DAY HOURS MINUTES CHOICE LINES PRINT PRECISE, the SVG file's name in the bytes after
//     the line: the chart of that observation as an SVG, written to that name in a scratch folder
//   5 then triples of numbers (a drawing operation and its values), the text cells' bytes after the line:
//     a screen that records any drawing, off the screen and not a number included, as an SVG
// Every SVG must be well-formed XML (libxml2's parser), and a file is written whole or not at all.
#include <libxml/parser.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/program_flow.h"
#include "options/option_table.h"
#include "fuzz_check.h"
#include "picture/picture_folder.h"
#include "picture/png_picture.h"
#include "presenter/picture_name.h"
#include "svg/svg_picture.h"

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

// Whether libxml2's parser reads the text as one well-formed document, without fetching anything.
bool wellFormed(const std::string& svg) {
  xmlDocPtr document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool read = document != nullptr;
  xmlFreeDoc(document);
  return read;
}

std::filesystem::path scratchFolder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/qv-fuzz-svg-XXXXXX";
    return std::filesystem::path(mkdtemp(pattern));
  }();
  return folder;
}

// The observation as the command line gives it; nothing when the option table refuses it.
std::optional<qv::StartOptions> observationOf(qv::fuzzing::LineInput& input) {
  std::vector<std::string> arguments = {"--lat", input.nextWord(), "--lon", input.nextWord()};
  const std::string year = input.nextWord();
  const std::string month = input.nextWord();
  const std::string day = input.nextWord();
  const std::string hours = input.nextWord();
  const std::string minutes = input.nextWord();
  arguments.insert(arguments.end(), {"--date", year + "-" + month + "-" + day, "--time", hours + ":" + minutes,
                                     "--constellation", input.nextWord()});
  for (const char* flag : {"--lines", "--print", "--genau"})
    if (input.nextInt() != 0) arguments.emplace_back(flag);
  const qv::ParsedOptions parsed = qv::parseStartOptions(arguments);
  if (!parsed.options) return std::nullopt;
  return parsed.options->start;
}

void svgOfObservation(qv::fuzzing::LineInput& input) {
  const std::optional<qv::StartOptions> options = observationOf(input);
  if (!options) return;
  qv::Screen screen;
  screen.recordDrawing();
  try {
    const qv::ScreenErrorRoute errors(screen);
    qv::drawStartPicture(screen, *options);
  } catch (const qv::ProgramEnd&) {
  }
  const std::string svg = qv::svgPicture(screen.drawingRecord(), screen.palette());
  QV_FUZZ_CHECK(wellFormed(svg));
  // Written under any name in the folder (a slash kept out of it): the whole file, or nothing and the reason.
  std::string name(input.rest().substr(0, input.rest().find('\0')));
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path path = scratchFolder() / name;
  const bool existed = std::filesystem::exists(path);
  const auto reason = qv::writeFileWhole(path.string(), std::vector<std::uint8_t>(svg.begin(), svg.end()),
                                         qv::Overwrite::Allowed);
  if (!reason) {
    QV_FUZZ_CHECK(std::filesystem::file_size(path) == svg.size());
    std::filesystem::remove(path);
  }
  QV_FUZZ_CHECK(reason || !existed || !std::filesystem::exists(path));
  // Nothing else is left in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(scratchFolder()))
    QV_FUZZ_CHECK(entry.is_directory());
}

// Any drawing: each triple of numbers is one operation (its number, then two values), the text's bytes
// printed between them.
void svgOfAnyDrawing(qv::fuzzing::LineInput& input) {
  qv::Screen screen;
  screen.recordDrawing();
  const std::string_view text = input.rest();
  std::size_t printed = 0;
  for (int step = 0; step < 64; ++step) {
    const std::string what = input.nextWord();
    if (what.empty()) break;
    const float a = input.nextFloat();
    const float b = input.nextFloat();
    switch (std::strtol(what.c_str(), nullptr, 10) % 8) {
      case 0: screen.setColour(a); break;
      case 1: screen.drawLine(a, b, b, a); break;
      case 2: screen.drawCircle(a, b, std::abs(a - b)); break;
      case 3: screen.floodFill(a, b); break;
      case 4: screen.setPixel(a, b); break;
      case 5: screen.setTextPosition(a, b); break;
      case 6: {
        const std::size_t length = std::min<std::size_t>(text.size() - printed, 200);
        screen.printText(text.substr(printed, length));
        printed += length;
        break;
      }
      default: screen.endLine(); break;  // from row 29 on, the rows scroll
    }
  }
  for (const qv::Palette palette : {qv::Palette::Screen, qv::Palette::Print})
    QV_FUZZ_CHECK(wellFormed(qv::svgPicture(screen.drawingRecord(), palette)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  switch (input.nextInt()) {
    case 0: encodePicture(input); break;
    case 1: screenAtScale(input); break;
    case 2: nameOfTime(input); break;
    case 3: folderOfConfiguration(input); break;
    case 4: svgOfObservation(input); break;
    case 5: svgOfAnyDrawing(input); break;
    default: break;
  }
  return 0;
}
