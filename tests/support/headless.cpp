#include "support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>

#include <png.h>

#include "picture/png_picture.h"
#include "presenter/screen_words.h"
#include "screen/font.h"

namespace qv::headless {

HeadlessRun::HeadlessRun(Program program, HeadlessOptions options) : options_(std::move(options)) {
  Screen::Platform platform;
  platform.localDate = [date = options_.date] { return date; };
  platform.words = screenWords(options_.language);
  platform.askContinue = [this](RuntimeError error) { return answerErrorBox(error); };
  platform.showNotice = [this](const std::string& text) {
    std::lock_guard lock(mutex_);
    notices_.push_back(text);
  };
  if (options_.waitThroughPlatform) {
    platform.waitForInput = [this](int milliseconds, const std::function<bool()>& ready) {
      waitThroughPlatform(milliseconds, ready);
    };
  }
  screen_ = std::make_unique<Screen>(std::move(platform));
  thread_ = std::thread([this, program = std::move(program)] {
    bool byProgramEnd = false;
    try {
      const ScreenErrorRoute errors(*screen_);
      program(*screen_);
    } catch (const ProgramEnd&) {
      byProgramEnd = true;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the program threw: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "the program threw an unknown exception";
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    programEnd_ = byProgramEnd;
  });
}

HeadlessRun::~HeadlessRun() {
  close();
  if (thread_.joinable()) thread_.join();
}

bool HeadlessRun::answerErrorBox(RuntimeError error) {
  std::lock_guard lock(mutex_);
  const std::size_t index = errors_.size();
  errors_.push_back(error);
  return index < options_.errorAnswers.size() ? options_.errorAnswers[index] : true;
}

std::vector<std::string> HeadlessRun::notices() const {
  std::lock_guard lock(mutex_);
  return notices_;
}

void HeadlessRun::pressScanKey(std::uint8_t scanCode) {
  const char key[2] = {0, static_cast<char>(scanCode)};
  type(std::string_view(key, 2));
}

void HeadlessRun::click(int x, int y) {
  screen_->pushMouseEvent(x, y, 1);
  moveMouse(x, y, 0);
}

// Sleeps until the test gives input (or closes the window), or `milliseconds` pass (negative: no limit).
void HeadlessRun::waitThroughPlatform(int milliseconds, const std::function<bool()>& ready) {
  std::unique_lock lock(mutex_);
  ++platformWaits_;
  lastWaitMilliseconds_ = milliseconds;
  if (milliseconds < 0)
    inputArrived_.wait(lock, ready);
  else
    inputArrived_.wait_for(lock, std::chrono::milliseconds(milliseconds), ready);
}

void HeadlessRun::inputArrived() {
  std::lock_guard lock(mutex_);
  inputArrived_.notify_all();
}

int HeadlessRun::platformWaits() const {
  std::lock_guard lock(mutex_);
  return platformWaits_;
}

int HeadlessRun::lastWaitMilliseconds() const {
  std::lock_guard lock(mutex_);
  return lastWaitMilliseconds_;
}

bool HeadlessRun::ended() const {
  std::lock_guard lock(mutex_);
  return ended_;
}

bool HeadlessRun::endedByProgramEnd() const {
  std::lock_guard lock(mutex_);
  return programEnd_;
}

std::vector<RuntimeError> HeadlessRun::errorsRaised() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

bool HeadlessRun::waitForInput(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (screen_->waitingForInput()) return true;
    if (ended()) return false;
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "the program neither waited for input nor ended within " << limit.count() << " ms";
  return false;
}

bool HeadlessRun::waitForEnd(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ended()) return true;
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "the program did not end within " << limit.count() << " ms";
  return false;
}

// ---- Reading text back from the pixels ----

namespace {

using CellBits = std::array<std::uint8_t, 16>;

// Glyph bitmap -> character; where glyphs look alike (the blanks 0, 32, 255) printable ASCII wins.
const std::map<CellBits, char>& glyphLookup() {
  static const std::map<CellBits, char> lookup = [] {
    std::map<CellBits, char> m;
    for (int code = 255; code >= 0; --code) {
      if (code < 32 || code > 126) m[GLYPHS[code]] = static_cast<char>(code);
    }
    for (int code = 126; code >= 32; --code) m[GLYPHS[code]] = static_cast<char>(code);
    return m;
  }();
  return lookup;
}

}  // namespace

char readCell(const std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT>& pixels, int row, int column) {
  CellBits bits{};
  int foreground = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int colour = pixels[((row - 1) * 16 + y) * Screen::WIDTH + (column - 1) * 8 + x];
      if (colour == 0) continue;
      if (foreground != 0 && colour != foreground) return UNREADABLE_CELL;  // two colours: a picture
      foreground = colour;
      bits[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  const auto& lookup = glyphLookup();
  const auto found = lookup.find(bits);
  return found == lookup.end() ? UNREADABLE_CELL : found->second;
}

std::string readTextCells(const Screen& screen, int row) {
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels;
  screen.snapshot(0, pixels);
  std::string text;
  for (int column = 1; column <= Screen::TEXT_COLUMNS; ++column) text += readCell(pixels, row, column);
  return text;
}

std::string readTextRow(const Screen& screen, int row) {
  std::string text = readTextCells(screen, row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// ---- PNG ----

std::string savePng(const Screen& screen, const std::string& path, int scale) {
  std::filesystem::path file(path);
  if (file.is_relative()) file = std::filesystem::path(QV_TEST_OUTPUT_DIR) / file;
  const std::vector<std::uint8_t> bytes = encodePng(screenPicture(screen, std::max(1, scale)));
  if (bytes.empty() || writeFileWhole(file.string(), bytes, Overwrite::Allowed)) return "";
  return file.string();
}

namespace {

int paletteIndex(std::uint32_t rgb, Palette palette) {
  for (int i = 0; i < 16; ++i)
    if (paletteColours(palette)[i] == rgb) return i;
  return -1;
}

}  // namespace

std::optional<DecodedPicture> readPng(const std::string& path, Palette palette) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  DecodedPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    picture.colours.push_back(
        paletteIndex(static_cast<std::uint32_t>(rgb[i]) << 16 | rgb[i + 1] << 8 | rgb[i + 2], palette));
  return picture;
}

void expectEqualsScreen(const DecodedPicture& picture, const Screen& screen, int scale) {
  ASSERT_EQ(picture.width, scale * Screen::WIDTH);
  ASSERT_EQ(picture.height, scale * Screen::HEIGHT);
  int different = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      different += picture.colours[static_cast<std::size_t>(y) * picture.width + x] != screen.pixel(x / scale, y / scale);
  EXPECT_EQ(different, 0);
}

}  // namespace qv::headless
