#pragma once
// The headless seam: program code runs on its own thread against an in-memory Screen, as it would behind
// the window, while the test types keys, moves and clicks the mouse, answers the run-time error box and
// reads the picture back.
//
//   qv::headless::HeadlessRun run([](qv::Screen& screen) {
//     screen.printText("Breite");
//     const float latitude = screen.readNumber();
//     screen.printNumber(latitude);
//   });                                             // date "06-15-2025", every error box answered Yes
//   ASSERT_TRUE(run.waitForInput());                 // blocked on a key; fails the test after a timeout
//   run.type("47.5\r");                              // code page 437 bytes, "\r" is Enter
//   ASSERT_TRUE(run.waitForEnd());                   // returned, or ended by ProgramEnd
//   EXPECT_EQ(qv::headless::readTextRow(run.screen(), 1), "Breite? 47.5");
//   EXPECT_EQ(qv::headless::readTextRow(run.screen(), 2), " 47.5");
//   qv::headless::savePng(run.screen(), "latitude.png", 2);   // into the build's test-output folder
//
// Options: HeadlessOptions{.date = "12-24-1999", .errorAnswers = {true, false}} fixes the date and answers
// the error boxes in order (Yes, then No; Yes once the list is used up); errorsRaised() lists the boxes
// shown, notices() the notices the program gave for the window's title. Mouse: run.click(x, y) queues a press and a release of the left button at screen pixel (x, y).
// Keys without a character: run.pressScanKey(72) queues 0 and the scan code.
// Destroying the run closes the window (the program ends at its next screen step) and joins the thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "screen/screen.h"
#include "texts/language.h"

namespace qv::headless {

using namespace std::chrono_literals;

inline constexpr auto WAIT_LIMIT = 10s;

struct HeadlessOptions {
  std::string date = "06-15-2025";  // what currentDate answers, MM-DD-YYYY
  std::vector<bool> errorAnswers = {};  // the error box's answers in order, true = Yes; Yes when used up
  // The program waits for input through Platform::waitForInput, as on a single-threaded presenter, and
  // platformWaits() counts those waits; otherwise it waits on the screen itself.
  bool waitThroughPlatform = false;
  Language language = Language::GERMAN;  // the run's language, as --lang sets it: the screen's own words
};

class HeadlessRun {
public:
  using Program = std::function<void(Screen&)>;

  explicit HeadlessRun(Program program, HeadlessOptions options = {});
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  Screen& screen() { return *screen_; }
  const Screen& screen() const { return *screen_; }

  void type(std::string_view keys) { screen_->pushKeys(keys); inputArrived(); }
  void pressKey(std::uint8_t key) { screen_->pushKey(key); inputArrived(); }
  void pressScanKey(std::uint8_t scanCode);
  void moveMouse(int x, int y, unsigned buttons = 0) { screen_->pushMouseEvent(x, y, buttons); inputArrived(); }
  void click(int x, int y);
  void close() { screen_->requestClose(); inputArrived(); }
  // How often the program has waited through Platform::waitForInput (HeadlessOptions::waitThroughPlatform).
  int platformWaits() const;
  // How long the last of those waits was asked to last (negative: until input): a running chart waits at
  // most a frame, a standing one idles.
  int lastWaitMilliseconds() const;

  // True once the program thread is blocked waiting for input with nothing left to take. False when the
  // program ended instead; a timeout also fails the test.
  bool waitForInput(std::chrono::milliseconds limit = WAIT_LIMIT);
  // True once the program has returned or ended by ProgramEnd; a timeout fails the test.
  bool waitForEnd(std::chrono::milliseconds limit = WAIT_LIMIT);

  bool ended() const;
  bool endedByProgramEnd() const;  // ended by ProgramEnd rather than by returning
  std::vector<RuntimeError> errorsRaised() const;
  std::vector<std::string> notices() const;
  std::string date() const { return options_.date; }

private:
  bool answerErrorBox(RuntimeError error);
  void waitThroughPlatform(int milliseconds, const std::function<bool()>& ready);
  void inputArrived();

  HeadlessOptions options_;
  std::unique_ptr<Screen> screen_;
  mutable std::mutex mutex_;
  std::vector<RuntimeError> errors_;
  std::vector<std::string> notices_;
  int platformWaits_ = 0;
  int lastWaitMilliseconds_ = 0;
  std::condition_variable inputArrived_;  // with mutex_: the platform's wait wakes for new input
  bool ended_ = false;
  bool programEnd_ = false;
  std::thread thread_;
};

// The character shown in a cell, recognised from the pixels against the font (any foreground colour on
// colour 0). A blank cell reads as ' '; a cell that matches no glyph (a picture, the inverted cursor)
// reads as UNREADABLE_CELL.
inline constexpr char UNREADABLE_CELL = '\0';
char readCell(const std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT>& pixels, int row, int column);

// Text row 1..30 read back from the pixels: all 80 cells, or without the blanks at the end.
std::string readTextCells(const Screen& screen, int row);
std::string readTextRow(const Screen& screen, int row);

// Writes the picture in the palette colours, each pixel as a scale x scale square. A relative path is
// taken inside the build's test-output folder. Returns the path written, empty on failure.
std::string savePng(const Screen& screen, const std::string& path, int scale = 1);

// A PNG file read back as colour numbers of the screen's palette, or of the print palette (-1 where a
// colour is not in it).
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<int> colours;
};
std::optional<DecodedPicture> readPng(const std::string& path, Palette palette = Palette::Screen);

// The picture is the screen's, each pixel a scale x scale block (a test failure where it is not).
void expectEqualsScreen(const DecodedPicture& picture, const Screen& screen, int scale);

}  // namespace qv::headless
