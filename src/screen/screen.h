#pragma once
// The Screen: a 640x480 surface of 16 colour numbers with a 30x80 text grid over it, the keyboard queue and
// the mouse queue. Plain C++: the program draws and reads input here; a window (or a test) shows the
// pixels and feeds the queues from beside the program's thread.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "errors/runtime_error.h"
#include "screen/drawing_record.h"
#include "screen/screen_size.h"

namespace qv {

// How the screen's colour numbers are shown: in the screen's own colours (light on black), or in the print
// palette (dark ink and colours on white paper). The drawing is the same; only the colours differ.
enum class Palette { Screen, Print };

namespace detail {
struct ScreenState;
}

class Screen {
public:
  static constexpr int WIDTH = SCREEN_WIDTH;
  static constexpr int HEIGHT = SCREEN_HEIGHT;
  static constexpr int TEXT_ROWS = qv::TEXT_ROWS;
  static constexpr int TEXT_COLUMNS = qv::TEXT_COLUMNS;

  // The screen's own words, as readNumber, readText and endProgram print them.
  struct Words {
    std::string inputPrompt;  // before a typed line: "? "
    std::string pressAnyKey;  // row 30 before the program ends
  };

  // What the screen needs from its surroundings; the window layer and the tests fill these in.
  struct Platform {
    std::function<std::string()> localDate;           // "MM-DD-YYYY"
    std::function<bool(RuntimeError)> askContinue;    // the modal error box: true = Yes (go on)
    // The first change of the picture after each snapshot (program thread, screen locked; must not call
    // back into the screen): lets a window that sleeps until the picture changes wake up, once per
    // picture it has not yet taken.
    std::function<void()> pictureChanged = {};
    // Whether the program takes the chart's keys now (from the chart's drawing until it is left): a
    // presenter on a touch screen offers them as buttons meanwhile. Program thread; unset, nothing.
    std::function<void(bool offered)> offerChartKeys = {};
    // How the program waits for input: returns once `ready()` holds, or after `milliseconds` (negative: no
    // limit), or earlier (the screen asks again). Called with the screen unlocked; `ready` locks it itself.
    // Unset, the program thread blocks until a presenter on another thread feeds the queues. A presenter
    // with a single thread (a browser page) sets it to yield to its own event loop meanwhile.
    std::function<void(int milliseconds, const std::function<bool()>& ready)> waitForInput = {};
    // A short notice beside the picture (UTF-8), in the window's title for a few seconds: why a key did
    // nothing. Program thread; unset, the notice goes nowhere.
    std::function<void(const std::string& text)> showNotice = {};
    // What the title says after the program's name while no notice stands there (UTF-8; empty: the name
    // alone), such as the place and the chart's local time. Program thread; unset, it goes nowhere.
    std::function<void(const std::string& text)> showTitle = {};
    // The screen's own words in the run's language (code page 437): the prompt of a typed line and the
    // last row before the program ends. Whoever opens the screen gives them; unset, nothing is printed.
    Words words = {};
  };

  // openScreen: all pixels 0, cursor (1, 1), foreground 15, last point (320, 240), queues empty.
  Screen();
  explicit Screen(Platform platform);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // ---- Colours and text (program thread) ----
  void setColour(float c);
  void clearScreen();
  void setTextPosition(float row, float column);
  void printText(std::string_view text);            // code page 437 bytes
  void printNumber(float x);                         // plain form and one blank
  void printFormatted(std::string_view picture, float x);
  void tabToColumn(int n);
  void nextZone();
  void endLine();
  [[noreturn]] void endProgram();                   // Words::pressAnyKey, a key, then ProgramEnd

  // ---- Drawing ----
  void drawLine(float x1, float y1, float x2, float y2);
  void drawLine(float x1, float y1, float x2, float y2, float colour);
  void drawCircle(float x, float y, float radius);
  void drawCircle(float x, float y, float radius, float colour);
  void floodFill(float x, float y);
  void floodFill(float x, float y, float fill);
  void floodFill(float x, float y, float fill, float border);
  void floodFillRelative(float dx, float dy);
  void floodFillRelative(float dx, float dy, float fill);
  void floodFillRelative(float dx, float dy, float fill, float border);
  void setPixel(float x, float y);

  // ---- Keyboard ----
  float readNumber();          // "? ", the one-line editor with the number rules, 0 for an empty answer
  std::string readText();      // "? ", the one-line editor, the empty text for an empty answer
  std::string readAnswer();    // readText upper-cased (a to z only): a letter answered to a question
  std::string pollKey();       // "" when no key waits; one byte, or 0 and the scan code
  std::string currentDate();   // "MM-DD-YYYY"
  void offerChartKeys(bool offered);  // through Platform::offerChartKeys
  void showNotice(const std::string& text);  // UTF-8, through Platform::showNotice
  void showTitle(const std::string& text);   // UTF-8, through Platform::showTitle

  // ---- Mouse ----
  bool nextMouseEvent();
  bool leftButtonDown() const;
  float mouseX() const;
  float mouseY() const;

  // Waits up to `milliseconds` until a key or a mouse event is queued (or the window closes), without
  // spinning. Lets a polling loop idle when both queues are empty.
  void waitForEvent(int milliseconds);

  // ---- How a presenter shows the picture ----
  void setPalette(Palette palette);  // a change of the picture when it differs from the one shown
  Palette palette() const;
  void switchPalette();  // the print palette after the screen's, the screen's after the print palette
  // From now on, keeps the drawing's steps (drawing_record.h) from the last clear of the screen on, for
  // a presenter that replays them; until then nothing is kept and drawing costs nothing more.
  void recordDrawing();
  std::vector<DrawingStep> drawingRecord() const;

  // ---- Read-only views for tests and the window ----
  int pixel(int x, int y) const;       // colour number 0..15
  int foregroundColour() const;
  int cursorRow() const;
  int cursorColumn() const;
  bool wrapPending() const;
  float lastPointX() const;
  float lastPointY() const;
  std::uint8_t textAt(int row, int column) const;   // the last byte written to that cell (0 if none)

  // ---- Fed from beside the program thread (thread-safe) ----
  void pushKey(std::uint8_t key);                   // one byte; 0 then scan code for keys without one
  void pushKeys(std::string_view keys);
  void pushMouseEvent(int x, int y, unsigned buttons);  // screen pixels; bit 0 left, 1 middle, 2 right
  void requestClose();                              // the window was closed: the next step ends the program
  bool closeRequested() const;
  bool waitingForInput() const;                     // the program thread is blocked waiting for a key

  // Copies the pixels if they changed since `version`; returns the current version. Versions start at 1,
  // so a `version` of 0 always copies. The next change after it calls Platform::pictureChanged.
  std::uint64_t snapshot(std::uint64_t version, std::array<std::uint8_t, WIDTH * HEIGHT>& out) const;

  // The run-time error path of this screen (program thread): asks Platform::askContinue (Yes when unset);
  // No, or a window closed meanwhile, throws ProgramEnd. Errors raised outside the screen land here
  // through the ScreenErrorRoute of the program thread.
  void reportRuntimeError(RuntimeError error);

private:
  void endIfClosing() const;  // throws ProgramEnd once the window was closed
  detail::ScreenState* state_;
};

// Installed by whoever runs the program on `screen` (the window, the tests' headless run), on the program
// thread and for the whole run: the run-time errors that computations raise on that thread go to this
// screen's error path.
class ScreenErrorRoute : public RuntimeErrorRoute {
public:
  explicit ScreenErrorRoute(Screen& screen)
      : RuntimeErrorRoute([&screen](RuntimeError error) { screen.reportRuntimeError(error); }) {}
};

// Today's local date as "MM-DD-YYYY", what currentDate answers when the platform gives none.
std::string localDateText();

// The palette: colour number -> 0xRRGGBB.
extern const std::array<std::uint32_t, 16> PALETTE;
// The print palette, the screen's colours mapped once for paper: colour number -> 0xRRGGBB. Black
// becomes the white paper, white the black ink; the colours of the bodies stay apart on white and in
// grey-scale. Sixteen different colours, so that a printed picture maps back to its colour numbers.
extern const std::array<std::uint32_t, 16> PRINT_PALETTE;
// The colours of a palette: colour number -> 0xRRGGBB.
const std::array<std::uint32_t, 16>& paletteColours(Palette palette);

}  // namespace qv
