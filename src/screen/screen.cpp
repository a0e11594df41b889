// The Screen: set-up, colours, text output, its run-time error path and the views for the window.
#include "screen/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "screen/font.h"
#include "screen/number_form.h"
#include "screen/screen_state.h"

namespace qv {

const std::array<std::uint32_t, 16> PALETTE = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Each screen colour's print colour. The bodies' colours (navy 1 Pluto, plum 13 Mars and Venus, grey 7
// the partly eclipsed Moon, red 12 Saturn, Jupiter and Mercury, ochre 6 Uranus, Neptune and the totally
// eclipsed Moon, gold 14 the lit Moon, light grey 8 its dark side, black 15 the Sun) lie at least 24 apart
// in grey-scale brightness (0.299 R + 0.587 G + 0.114 B: 0, 27, 58, 82, 108, 133, 163, 196), so that
// they stay apart on a black-and-white printer; the stars of classes 2 and 3 (10, 11) turn dark green and
// dark teal, the figure lines and the frame (7) dark grey.
const std::array<std::uint32_t, 16> PRINT_PALETTE = {
    0xFFFFFF, 0x0D1560, 0x2E7D32, 0x00695C, 0xB71C1C, 0x6A1B9A, 0xC87818, 0x525252,
    0xC4C4C4, 0x3F51B5, 0x2E8B3A, 0x00798A, 0xE8382E, 0x7A0F6E, 0xE0A400, 0x000000,
};

const std::array<std::uint32_t, 16>& paletteColours(Palette palette) {
  return palette == Palette::Print ? PRINT_PALETTE : PALETTE;
}

namespace {

constexpr int SCROLL_ROWS = 29;  // text rows 1..29 scroll, row 30 never does

}  // namespace

// ---- Text primitives (mutex held) ----

namespace detail {

void paintCell(ScreenState& s, int row, int column, std::uint8_t ch) {
  std::uint8_t* cell = &s.pixels[(row - 1) * CELL_HEIGHT * Screen::WIDTH + (column - 1) * CELL_WIDTH];
  const auto fg = static_cast<std::uint8_t>(s.foreground);
  forEachGlyphPixel(ch, [&](int x, int y, bool ink) { cell[y * Screen::WIDTH + x] = ink ? fg : 0; });
  s.text[(row - 1) * Screen::TEXT_COLUMNS + (column - 1)] = ch;
  recordStep(s, [&] { return RecordedCell{row, column, ch, fg}; });
  pictureChanged(s);
}

void recordBlock(ScreenState& s, int x, int y, int width, int height) {
  recordStep(s, [&] {
    RecordedBlock block{x, y, width, height, {}};
    block.colours.reserve(static_cast<std::size_t>(width) * height);
    for (int row = y; row < y + height; ++row) {
      const auto start = s.pixels.begin() + row * Screen::WIDTH + x;
      block.colours.insert(block.colours.end(), start, start + width);
    }
    return block;
  });
}

void invertCell(ScreenState& s, int row, int column) {
  std::uint8_t* line = &s.pixels[(row - 1) * CELL_HEIGHT * Screen::WIDTH + (column - 1) * CELL_WIDTH];
  const auto fg = static_cast<std::uint8_t>(s.foreground);
  for (int y = 0; y < CELL_HEIGHT; ++y, line += Screen::WIDTH) {
    for (int x = 0; x < CELL_WIDTH; ++x) line[x] ^= fg;
  }
  recordBlock(s, (column - 1) * CELL_WIDTH, (row - 1) * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
  pictureChanged(s);
}

// Rows 2..29 move up one text row, pixels and text alike; row 29 becomes empty; row 30 stays.
static void scrollUp(ScreenState& s) {
  constexpr int rowBytes = CELL_HEIGHT * Screen::WIDTH;
  std::memmove(&s.pixels[0], &s.pixels[rowBytes], static_cast<std::size_t>((SCROLL_ROWS - 1) * rowBytes));
  std::fill_n(&s.pixels[(SCROLL_ROWS - 1) * rowBytes], rowBytes, std::uint8_t{0});
  constexpr int cols = Screen::TEXT_COLUMNS;
  std::memmove(&s.text[0], &s.text[cols], static_cast<std::size_t>((SCROLL_ROWS - 1) * cols));
  std::fill_n(&s.text[(SCROLL_ROWS - 1) * cols], cols, std::uint8_t{0});
  ++s.scrolls;
  recordBlock(s, 0, 0, Screen::WIDTH, SCROLL_ROWS * CELL_HEIGHT);
  pictureChanged(s);
}

void nextRow(ScreenState& s) {
  if (s.row >= SCROLL_ROWS) {
    scrollUp(s);
    s.row = SCROLL_ROWS;
  } else {
    ++s.row;
  }
  s.column = 1;
}

void lineEnd(ScreenState& s) {
  s.wrapPending = false;
  nextRow(s);
}

void resolveWrap(ScreenState& s) {
  if (s.wrapPending) lineEnd(s);
}

void writeText(ScreenState& s, std::string_view text, bool fitCheck) {
  if (text.empty()) return;
  resolveWrap(s);
  const int length = static_cast<int>(text.size());
  if (fitCheck && s.column != 1 && s.column + length - 1 > Screen::TEXT_COLUMNS) lineEnd(s);
  for (int i = 0; i < length; ++i) {
    paintCell(s, s.row, s.column, static_cast<std::uint8_t>(text[i]));
    if (s.column < Screen::TEXT_COLUMNS) {
      ++s.column;
    } else if (i + 1 == length) {
      s.wrapPending = true;  // the run may end here: the move waits for the next item or line end
    } else {
      nextRow(s);
    }
  }
}

}  // namespace detail

// ---- Whole numbers from reals: the 16-bit conversion and the range checks ----

namespace detail {

std::optional<int> wholeNumber(Screen& screen, float v) {
  if (!(v >= -32768.5f && v < 32767.5f)) {
    screen.reportRuntimeError(RuntimeError::Overflow);
    return std::nullopt;
  }
  return static_cast<int>(std::nearbyint(static_cast<double>(v)));  // halves to even
}

std::optional<int> wholeNumberIn(Screen& screen, float v, int low, int high) {
  const auto n = wholeNumber(screen, v);
  if (n && (*n < low || *n > high)) {
    screen.reportRuntimeError(RuntimeError::IllegalFunctionCall);
    return std::nullopt;
  }
  return n;
}

}  // namespace detail

// ---- Set-up ----

Screen::Screen() : Screen(Platform{}) {}

Screen::Screen(Platform platform) : state_(new detail::ScreenState(std::move(platform))) {}

Screen::~Screen() { delete state_; }

void Screen::endIfClosing() const {
  if (state_->closing.load()) throw ProgramEnd{};
}

void Screen::reportRuntimeError(RuntimeError error) {
  endIfClosing();
  const auto& ask = state_->platform.askContinue;
  const bool goOn = ask ? ask(error) : true;
  if (!goOn) throw ProgramEnd{};
  endIfClosing();
}

void Screen::showNotice(const std::string& text) {
  endIfClosing();
  if (state_->platform.showNotice) state_->platform.showNotice(text);
}

void Screen::showTitle(const std::string& text) {
  endIfClosing();
  if (state_->platform.showTitle) state_->platform.showTitle(text);
}

void Screen::offerChartKeys(bool offered) {
  if (state_->platform.offerChartKeys) state_->platform.offerChartKeys(offered);
}

// ---- Colours and text ----

void Screen::setColour(float c) {
  endIfClosing();
  const auto colour = detail::wholeNumberIn(*this, c, 0, 15);
  if (!colour) return;
  std::lock_guard lock(state_->mutex);
  state_->foreground = *colour;
}

void Screen::clearScreen() {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  s.pixels.fill(0);
  s.text.fill(0);
  s.record.clear();  // the cleared screen covers every step before
  s.row = 1;
  s.column = 1;
  s.wrapPending = false;
  s.lastX = 320;
  s.lastY = 240;
  detail::pictureChanged(s);
}

void Screen::setTextPosition(float row, float column) {
  endIfClosing();
  // Both are converted before either is checked against the grid.
  if (!detail::wholeNumber(*this, row) || !detail::wholeNumber(*this, column)) return;
  const auto r = detail::wholeNumberIn(*this, row, 1, TEXT_ROWS);
  if (!r) return;
  const auto c = detail::wholeNumberIn(*this, column, 1, TEXT_COLUMNS);
  if (!c) return;
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  s.row = *r;
  s.column = *c;
  s.wrapPending = false;
}

void Screen::printText(std::string_view text) {
  endIfClosing();
  std::lock_guard lock(state_->mutex);
  detail::writeText(*state_, text, true);
}

void Screen::printNumber(float x) {
  printText(plainForm(x) + " ");
}

void Screen::printFormatted(std::string_view picture, float x) {
  endIfClosing();
  const std::string form = pictureForm(picture, x);
  std::lock_guard lock(state_->mutex);
  detail::writeText(*state_, form, false);
}

void Screen::tabToColumn(int n) {
  endIfClosing();
  n = std::clamp(n, 1, TEXT_COLUMNS);
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  if (s.wrapPending || s.column > n) detail::lineEnd(s);
  if (s.column < n) detail::writeText(s, std::string(n - s.column, ' '), false);
}

void Screen::nextZone() {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  detail::resolveWrap(s);
  const int column = s.column;
  int stop = TEXT_COLUMNS + 1;  // from column 57 on: blanks through column 80
  for (int zone : {15, 29, 43, 57}) {
    if (column < zone) {
      stop = zone;
      break;
    }
  }
  detail::writeText(s, std::string(stop - column, ' '), false);
}

void Screen::endLine() {
  endIfClosing();
  std::lock_guard lock(state_->mutex);
  detail::lineEnd(*state_);
}

void Screen::endProgram() {
  endIfClosing();
  auto& s = *state_;
  std::unique_lock lock(s.mutex);
  constexpr int bottom = TEXT_ROWS;
  std::fill_n(&s.pixels[(bottom - 1) * CELL_HEIGHT * WIDTH], CELL_HEIGHT * WIDTH, std::uint8_t{0});
  std::fill_n(&s.text[(bottom - 1) * TEXT_COLUMNS], TEXT_COLUMNS, std::uint8_t{0});
  detail::recordBlock(s, 0, (bottom - 1) * CELL_HEIGHT, WIDTH, CELL_HEIGHT);
  detail::pictureChanged(s);
  s.row = bottom;
  s.column = 1;
  s.wrapPending = false;
  detail::writeText(s, s.platform.words.pressAnyKey, false);
  s.keys.clear();
  detail::waitKey(s, lock);
  throw ProgramEnd{};
}

// ---- How a presenter shows the picture ----

void Screen::setPalette(Palette palette) {
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  if (s.palette == palette) return;
  s.palette = palette;
  detail::pictureChanged(s);
}

void Screen::switchPalette() { setPalette(palette() == Palette::Print ? Palette::Screen : Palette::Print); }

Palette Screen::palette() const {
  std::lock_guard lock(state_->mutex);
  return state_->palette;
}

void Screen::recordDrawing() {
  std::lock_guard lock(state_->mutex);
  state_->recording = true;
}

std::vector<DrawingStep> Screen::drawingRecord() const {
  std::lock_guard lock(state_->mutex);
  return state_->record;
}

// ---- Read-only views ----

int Screen::pixel(int x, int y) const {
  if (x < 0 || x >= WIDTH || y < 0 || y >= HEIGHT) return 0;
  std::lock_guard lock(state_->mutex);
  return state_->pixels[y * WIDTH + x];
}

int Screen::foregroundColour() const {
  std::lock_guard lock(state_->mutex);
  return state_->foreground;
}

int Screen::cursorRow() const {
  std::lock_guard lock(state_->mutex);
  return state_->row;
}

int Screen::cursorColumn() const {
  std::lock_guard lock(state_->mutex);
  return state_->column;
}

bool Screen::wrapPending() const {
  std::lock_guard lock(state_->mutex);
  return state_->wrapPending;
}

float Screen::lastPointX() const {
  std::lock_guard lock(state_->mutex);
  return state_->lastX;
}

float Screen::lastPointY() const {
  std::lock_guard lock(state_->mutex);
  return state_->lastY;
}

std::uint8_t Screen::textAt(int row, int column) const {
  if (row < 1 || row > TEXT_ROWS || column < 1 || column > TEXT_COLUMNS) return 0;
  std::lock_guard lock(state_->mutex);
  return state_->text[(row - 1) * TEXT_COLUMNS + (column - 1)];
}

std::uint64_t Screen::snapshot(std::uint64_t version, std::array<std::uint8_t, WIDTH * HEIGHT>& out) const {
  std::lock_guard lock(state_->mutex);
  if (version != state_->version) out = state_->pixels;
  state_->changeNoticeDue = static_cast<bool>(state_->platform.pictureChanged);
  return state_->version;
}

// ---- Closing ----

void Screen::requestClose() {
  {
    std::lock_guard lock(state_->mutex);
    state_->closing.store(true);
  }
  state_->changed.notify_all();
}

bool Screen::closeRequested() const {
  return state_->closing.load();
}

bool Screen::waitingForInput() const {
  const auto& s = *state_;
  std::lock_guard lock(s.mutex);
  switch (s.waiting) {
    case detail::Waiting::Key:
      return s.keys.empty();
    case detail::Waiting::Event:
      return s.keys.empty() && s.mouseWritten == s.mouseTaken;
    case detail::Waiting::Nothing:
      break;
  }
  return false;
}

}  // namespace qv
