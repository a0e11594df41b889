#pragma once
// Inside the Screen: the state behind its one mutex and the text primitives shared by the screen,
// keyboard and mouse parts. Every function here expects the mutex to be held by the caller, unless it says
// otherwise (the run-time error path must run unlocked: the error box waits for the user).
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace qv::detail {

struct MouseEvent {
  int x = 0;
  int y = 0;
  unsigned buttons = 0;
};

inline constexpr std::size_t MOUSE_QUEUE_SIZE = 65536;

// What the program thread is blocked on, if anything.
enum class Waiting { Nothing, Key, Event };

struct ScreenState {
  explicit ScreenState(Screen::Platform p) : platform(std::move(p)), mouseRing(MOUSE_QUEUE_SIZE) {}

  Screen::Platform platform;
  mutable std::mutex mutex;
  std::condition_variable changed;  // keys, mouse events or a close request arrived
  std::atomic<bool> closing{false};

  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels{};
  std::array<std::uint8_t, Screen::TEXT_ROWS * Screen::TEXT_COLUMNS> text{};
  std::uint64_t version = 1;  // counts changes of the picture
  bool changeNoticeDue = false;  // a snapshot was taken since Platform::pictureChanged was last called
  std::uint64_t scrolls = 0;  // counts scrolls of rows 1..29

  int row = 1;
  int column = 1;
  bool wrapPending = false;
  int foreground = 15;
  float lastX = 320;
  float lastY = 240;

  std::deque<std::uint8_t> keys;
  std::vector<MouseEvent> mouseRing;
  std::uint64_t mouseWritten = 0;  // events ever queued
  std::uint64_t mouseTaken = 0;    // events ever made current
  MouseEvent currentMouse;

  Waiting waiting = Waiting::Nothing;

  Palette palette = Palette::Screen;
  bool recording = false;             // the drawing's steps are kept in `record`
  std::vector<DrawingStep> record;  // since the last clear of the screen
};

// Keeps a drawing step when the screen records its drawing.
template <typename MakeStep>
void recordStep(ScreenState& s, MakeStep&& makeStep) {
  if (s.recording) s.record.emplace_back(makeStep());
}

// Keeps the pixels of a rectangle as they are now, when the screen records its drawing.
void recordBlock(ScreenState& s, int x, int y, int width, int height);

// A real used as a 16-bit whole number (colour, row, column): rounded halves to even; outside
// -32768.5 <= v < 32767.5, not-a-number included, the run-time error Overflow. Mutex NOT held.
std::optional<int> wholeNumber(Screen& screen, float v);
// The same, then outside low..high the run-time error Illegal function call. Mutex NOT held.
std::optional<int> wholeNumberIn(Screen& screen, float v, int low, int high);

// Counts a change of the picture; the first one after a snapshot tells the platform.
inline void pictureChanged(ScreenState& s) {
  ++s.version;
  if (s.changeNoticeDue) {
    s.changeNoticeDue = false;
    s.platform.pictureChanged();
  }
}

// Paints one text cell completely (glyph in the foreground colour, the rest 0) and records the byte.
void paintCell(ScreenState& s, int row, int column, std::uint8_t ch);
// Combines the cell's pixels with the foreground colour by exclusive or (the editor's cursor).
void invertCell(ScreenState& s, int row, int column);
// Moves the cursor to column 1 of the next row, scrolling rows 1..29 from row 29 or 30.
void nextRow(ScreenState& s);
// The line end of a print run: the pending wrap, if any, is the move.
void lineEnd(ScreenState& s);
// Makes a pending wrap happen (the next item has come).
void resolveWrap(ScreenState& s);
// One text item: pending wrap, optional fit check, the characters with wrapping at column 80.
void writeText(ScreenState& s, std::string_view text, bool fitCheck);
// Waits until `ready` holds (mutex held on entry and on return, and whenever `ready` is called), or up to
// `milliseconds` when that is not negative: through Platform::waitForInput when the presenter has one,
// else on the condition variable.
template <typename Ready>
void waitUntil(ScreenState& s, std::unique_lock<std::mutex>& lock, int milliseconds, Ready ready) {
  if (!s.platform.waitForInput) {
    if (milliseconds < 0)
      s.changed.wait(lock, ready);
    else
      s.changed.wait_for(lock, std::chrono::milliseconds(milliseconds), ready);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!ready()) {
    int left = -1;
    if (milliseconds >= 0) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return;
      left = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
    }
    lock.unlock();
    s.platform.waitForInput(left, [&] {
      std::lock_guard again(s.mutex);
      return static_cast<bool>(ready());
    });
    lock.lock();
  }
}

// Blocks until a key is queued and takes it; throws ProgramEnd when the window closes.
std::uint8_t waitKey(ScreenState& s, std::unique_lock<std::mutex>& lock);

}  // namespace qv::detail
