#include "support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>

#include "picture/png_picture.h"
#include "screen/font.h"

namespace qv::headless {

HeadlessRun::HeadlessRun(Program program, HeadlessOptions options) : options_(std::move(options)) {
  Screen::Platform platform;
  platform.localDate = [date = options_.date] { return date; };
  platform.askContinue = [this](RuntimeError error) { return answerErrorBox(error); };
  platform.showNotice = [this](const std::string& text) {
    std::lock_guard lock(mutex_);
    notices_.push_back(text);
  };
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
  screen_->requestClose();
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
  screen_->pushKeys(std::string_view(key, 2));
}

void HeadlessRun::click(int x, int y) {
  screen_->pushMouseEvent(x, y, 1);
  screen_->pushMouseEvent(x, y, 0);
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

}  // namespace qv::headless
