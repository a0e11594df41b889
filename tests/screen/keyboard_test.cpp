// Keyboard input: the one-line editor with its number and text rules, pollKey, currentDate, and the text
// operations used on answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>
#include <thread>

#include "screen/font.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "support/headless.h"

namespace qv {
namespace {

using namespace std::string_literals;
using headless::HeadlessRun;
using headless::readTextRow;

// Types `keys` and Enter into readNumber / readText at the top left; returns row 1 as shown afterwards.
struct Answer {
  std::string shown;
  float number = -999;
  std::string text = "(none)";
};

Answer typeNumber(const std::string& keys) {
  Answer answer;
  HeadlessRun run([&](Screen& screen) { answer.number = screen.readNumber(); });
  EXPECT_TRUE(run.waitForInput());
  run.type(keys + "\r");
  EXPECT_TRUE(run.waitForEnd());
  answer.shown = readTextRow(run.screen(), 1);
  return answer;
}

Answer typeText(const std::string& keys) {
  Answer answer;
  HeadlessRun run([&](Screen& screen) { answer.text = screen.readText(); });
  EXPECT_TRUE(run.waitForInput());
  run.type(keys + "\r");
  EXPECT_TRUE(run.waitForEnd());
  answer.shown = readTextRow(run.screen(), 1);
  return answer;
}

struct NumberCase {
  std::string typed;
  std::string shown;
  float value;
};

TEST(ReadNumber, KeysAcceptedAndRefused) {
  const NumberCase cases[] = {
      {"", "?", 0},
      {"47.5", "? 47.5", 47.5f},
      {"12a", "? 12", 12},
      {"01", "? 0", 0},
      {"00.5", "? 0.5", 0.5f},
      {"0.25", "? 0.25", 0.25f},
      {"-0.25", "? -0.25", -0.25f},
      {"-01", "? -0", 0},
      {"+5", "? 5", 5},
      {"1 2", "? 12", 12},
      {"8,2", "? 82", 82},
      {"1D5", "? 15", 15},
      {"1.2.3", "? 1.23", 1.23f},
      {"E5", "? 5", 5},
      {"1E5", "? 1E5", 1e5f},
      {"1e+5", "? 1e+5", 1e5f},
      {"2.5E-3", "? 2.5E-3", 0.0025f},
      {"1E", "? 1E", 1},
      {"1E-", "? 1E-", 1},
      {"-", "? -", 0},
      {".", "? .", 0},
      {"-.5", "? -.5", -0.5f},
      {"0.123456789", "? 0.12345678", 0.12345678f},       // 8 digits with a fraction
      {".000123456789", "? .00012345678", 0.00012345678f},  // leading zeros of the fraction not counted
      {"123.456789", "? 123.45678", 123.45678f},
      {"12345678901", "? 12345678901", 12345678901.0f},   // no fraction: no digit limit
      {"1E39", "? 1E3", 1000},                            // beyond single range
      {"-1E39", "? -1E3", -1000},
      {"3.4E38", "? 3.4E38", 3.4e38f},
      {"1E-50", "? 1E-50", 0},
      {"&H1F", "? &H1F", 31},
      {"&h1f", "? &h1f", 31},
      {"&O17", "? &O17", 15},
      {"&O19", "? &O1", 1},
      {"&B101", "? &B101", 5},
      {"&B102", "? &B10", 2},
      {"&X", "? &", 0},
      {"12\b3", "? 13", 13},
      {"\b\b5", "? 5", 5},
      {"1\t2", "? 12", 12},
      {"1\x07\x0a\x0b\x0c\x1c\x1d\x1e\x1f" "2", "? 12", 12},
      {"1\0K2"s, "? 12", 12},  // a key without a character (0, scan code) is not taken
  };
  for (const auto& c : cases) {
    const Answer a = typeNumber(c.typed);
    EXPECT_EQ(a.shown, c.shown) << "typed " << c.typed;
    EXPECT_EQ(a.number, c.value) << "typed " << c.typed;
  }
}

TEST(ReadNumber, RefusesDigitsBeyondTheSingleRange) {
  const Answer a = typeNumber(std::string(40, '9'));
  EXPECT_EQ(a.shown, "? " + std::string(38, '9'));
  EXPECT_FLOAT_EQ(a.number, 1e38f);
}

struct TextCase {
  std::string typed;
  std::string shown;
  std::string answer;
};

TEST(ReadText, KeysAcceptedAndRefused) {
  const TextCase cases[] = {
      {"", "?", ""},
      {"J", "? J", "J"},
      {"a,b", "? ab", "ab"},
      {"\"a,b\"", "? \"a,b\"", "a,b"},
      {"\"ab\"cd", "? \"ab\"", "ab"},
      {"\"ab", "? \"ab", "ab"},
      {"x\"y,z", "? x\"yz", "x\"yz"},
      {" Hallo ", "?  Hallo", " Hallo "},
      {"ab\tc", "? ab      c", "ab      c"},
      {"\t", "?", "        "},
      {"abcdefgh\tx", "? abcdefgh        x", "abcdefgh        x"},
      {"\"a\tb", "? \"a      b", "a      b"},
      {"\"ab\"\t", "? \"ab\"", "ab"},
      {"a\x07\x0a\x0b\x0c\x1c\x1d\x1e\x1f" "b", "? ab", "ab"},
      {"a\0Hb"s, "? ab", "ab"},
      {"abc\b\bx", "? ax", "ax"},
      {"\"\b,x", "? x", "x"},
      {"M\x81nchen", "? M\x81nchen", "M\x81nchen"},
  };
  for (const auto& c : cases) {
    const Answer a = typeText(c.typed);
    EXPECT_EQ(a.shown, c.shown) << "typed " << c.typed;
    EXPECT_EQ(a.text, c.answer) << "typed " << c.typed;
  }
}

// ---- The cursor cell ----

// The cell's pixels: true where they differ from colour 0.
bool cellIs(const Screen& screen, int row, int column, std::uint8_t ch, int colour, bool inverted) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool glyph = GLYPHS[ch][y] & (0x80 >> x);
      const int expected = (glyph != inverted) ? colour : 0;
      if (screen.pixel((column - 1) * 8 + x, (row - 1) * 16 + y) != expected) return false;
    }
  }
  return true;
}

TEST(LineEditor, CursorCellIsInvertedWithTheForegroundColour) {
  HeadlessRun run([](Screen& screen) {
    screen.printText("XYZ");
    screen.setTextPosition(1, 1);
    screen.setColour(10);
    (void)screen.readText();
  });
  ASSERT_TRUE(run.waitForInput());
  const Screen& screen = run.screen();
  // The white Z under the cursor combined with colour 10 by exclusive or: glyph 15 ^ 10, background 10.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool glyph = GLYPHS['Z'][y] & (0x80 >> x);
      ASSERT_EQ(screen.pixel(16 + x, y), glyph ? (15 ^ 10) : 10) << x << "," << y;
    }
  }
  run.type("ab");
  ASSERT_TRUE(run.waitForInput());
  EXPECT_TRUE(cellIs(screen, 1, 3, 'a', 10, false));
  EXPECT_TRUE(cellIs(screen, 1, 5, ' ', 10, true));
  run.type("\b");
  ASSERT_TRUE(run.waitForInput());
  EXPECT_TRUE(cellIs(screen, 1, 4, ' ', 10, true));
  EXPECT_TRUE(cellIs(screen, 1, 5, ' ', 10, false));
  run.type("\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_TRUE(cellIs(screen, 1, 4, ' ', 10, false)) << "no cursor after Enter";
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(LineEditor, EmptyAnswerRestoresTheCellUnderTheCursor) {
  HeadlessRun run([](Screen& screen) {
    screen.printText("XYZ");
    screen.setTextPosition(1, 1);
    (void)screen.readText();
  });
  ASSERT_TRUE(run.waitForInput());
  run.type("\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(readTextRow(run.screen(), 1), "? Z");
}

// ---- Wrapping ----

TEST(LineEditor, WrapsAtColumn80AndBacksUpAcrossTheRowEnd) {
  std::string answer;
  HeadlessRun run([&](Screen& screen) {
    screen.setTextPosition(3, 75);
    answer = screen.readText();
  });
  ASSERT_TRUE(run.waitForInput());
  run.type("abcde");  // "? " at 75-76, a-d at 77-80, e at row 4 column 1
  ASSERT_TRUE(run.waitForInput());
  EXPECT_EQ(run.screen().cursorRow(), 4);
  EXPECT_EQ(run.screen().cursorColumn(), 2);
  run.type("\b\b");  // e and d
  ASSERT_TRUE(run.waitForInput());
  EXPECT_EQ(run.screen().cursorRow(), 3);
  EXPECT_EQ(run.screen().cursorColumn(), 80);
  run.type("XY\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(answer, "abcXY");
  EXPECT_EQ(readTextRow(run.screen(), 3), std::string(74, ' ') + "? abcX");
  EXPECT_EQ(readTextRow(run.screen(), 4), "Y");
  EXPECT_EQ(run.screen().cursorRow(), 5);
}

TEST(LineEditor, BacksUpIntoARowThatScrolled) {
  std::string answer;
  HeadlessRun run([&](Screen& screen) {
    screen.setTextPosition(29, 75);
    answer = screen.readText();
  });
  ASSERT_TRUE(run.waitForInput());
  run.type("abcdef\b\b\b");  // e scrolled the screen; d was at row 29 column 80, now row 28
  ASSERT_TRUE(run.waitForInput());
  EXPECT_EQ(run.screen().cursorRow(), 28);
  EXPECT_EQ(run.screen().cursorColumn(), 80);
  run.type("Z\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(answer, "abcZ");
  // Z ends the answer in column 80 of row 28: Enter only carries out the pending move to row 29.
  EXPECT_EQ(readTextRow(run.screen(), 28), std::string(74, ' ') + "? abcZ");
  EXPECT_EQ(readTextRow(run.screen(), 29), "");
  EXPECT_EQ(run.screen().cursorRow(), 29);
}

TEST(LineEditor, AnswerOnRow30ScrollsTheUpperRowsAtEnter) {
  float value = 0;
  HeadlessRun run([&](Screen& screen) {
    screen.setTextPosition(1, 1);
    screen.printText("top");
    screen.setTextPosition(2, 1);
    screen.printText("second");
    screen.setTextPosition(30, 1);
    value = screen.readNumber();
  });
  ASSERT_TRUE(run.waitForInput());
  run.type("8.2\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(value, 8.2f);
  EXPECT_EQ(readTextRow(run.screen(), 1), "second");
  EXPECT_EQ(readTextRow(run.screen(), 30), "? 8.2");
  EXPECT_EQ(run.screen().cursorRow(), 29);
  EXPECT_EQ(run.screen().cursorColumn(), 1);
}

TEST(LineEditor, BacksUpFromRow29IntoTheBottomRowWhichNeverScrolled) {
  // The closing question stands on row 30: an answer that wraps there scrolls rows 1..29 and goes on at
  // row 29, while the characters on row 30 stay where they were.
  std::string answer;
  HeadlessRun run([&](Screen& screen) {
    screen.setTextPosition(30, 70);
    answer = screen.readText();
  });
  ASSERT_TRUE(run.waitForInput());
  run.type("abcdefghijkl\b\b\b\b");  // "? " fills 70..71, a..i fill 72..80, j..l went to row 29
  ASSERT_TRUE(run.waitForInput());
  EXPECT_EQ(run.screen().cursorRow(), 30);
  EXPECT_EQ(run.screen().cursorColumn(), 80);
  EXPECT_EQ(readTextRow(run.screen(), 30), std::string(69, ' ') + "? abcdefgh\xDB") << "i erased, cursor cell inverted";
  EXPECT_EQ(readTextRow(run.screen(), 29), "");
  run.type("Z\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(answer, "abcdefghZ");
}

TEST(LineEditor, AnswerEndingInColumn80EndsTheLineOnceLikePrintedText) {
  // The last character in column 80 leaves the move to the next row pending, as printed text does, so
  // Enter ends the line once; Backspace takes the pending move back with the character.
  struct Case {
    const char* name;
    int row;
    std::string keys;
    std::string answer;
    int rowAfterEnter;
    int scrolls;  // rows the text on row 1 moved up
  };
  const Case cases[] = {
      {"ends in column 80", 3, "abcd\r", "abcd", 4, 0},
      {"backed up and typed again", 3, "abcd\b\bXY\r", "abXY", 4, 0},
      {"backed up from column 80", 3, "abcd\b\r", "abc", 4, 0},
      {"one character past column 80", 3, "abcde\r", "abcde", 5, 0},
      {"on row 29", 29, "abcd\r", "abcd", 29, 1},
      {"on the bottom row", 30, "abcd\r", "abcd", 29, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answer;
    HeadlessRun run([&](Screen& screen) {
      screen.setTextPosition(1, 1);
      screen.printText("top");
      screen.setTextPosition(2, 1);
      screen.printText("second");
      screen.setTextPosition(c.row, 75);
      answer = screen.readText();
    });
    ASSERT_TRUE(run.waitForInput());
    run.type(c.keys);
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(run.screen().cursorRow(), c.rowAfterEnter);
    EXPECT_EQ(run.screen().cursorColumn(), 1);
    EXPECT_EQ(readTextRow(run.screen(), 1), c.scrolls == 0 ? "top" : "second");
  }
}

TEST(LineEditor, PromptEndingInColumn80StartsTheAnswerOnTheNextRow) {
  std::string answer;
  HeadlessRun run([&](Screen& screen) {
    screen.setTextPosition(6, 79);
    answer = screen.readText();
  });
  ASSERT_TRUE(run.waitForInput());
  EXPECT_EQ(run.screen().cursorRow(), 7);
  run.type("ok\r");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(readTextRow(run.screen(), 7), "ok");
}

// ---- Keys typed ahead, pollKey, the date ----

TEST(Keys, TypedAheadAreTakenInOrder) {
  Screen screen;
  screen.pushKeys("12\rJa\r");
  EXPECT_EQ(screen.readNumber(), 12);
  EXPECT_EQ(screen.readText(), "Ja");
  EXPECT_EQ(screen.pollKey(), "");
}

TEST(Keys, PollKeyReturnsAtOnce) {
  Screen screen;
  EXPECT_EQ(screen.pollKey(), "");
  EXPECT_EQ(screen.pollKey(), "");
  screen.pushKey(27);
  screen.pushKeys("\0H"s);
  screen.pushKey(0x84);
  EXPECT_EQ(screen.pollKey(), "\x1b");
  EXPECT_EQ(screen.pollKey(), "\0H"s);
  EXPECT_EQ(screen.pollKey(), "\x84");
  EXPECT_EQ(screen.pollKey(), "");
}

TEST(Keys, WaitForEventIdlesUntilAKeyOrTheTimeout) {
  Screen screen;
  auto start = std::chrono::steady_clock::now();
  screen.waitForEvent(40);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(35));

  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    screen.pushKey('a');
  });
  start = std::chrono::steady_clock::now();
  screen.waitForEvent(60000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  typist.join();
  EXPECT_EQ(screen.pollKey(), "a");

  screen.pushMouseEvent(3, 4, 0);
  start = std::chrono::steady_clock::now();
  screen.waitForEvent(60000);  // a queued mouse event: returns at once
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// A presenter with one thread (a browser page) waits through the platform: the program's waits return to
// it, it delivers the input from its own event loop on the same thread, and the program goes on.
TEST(Keys, SingleThreadedPresenterDeliversInputWhileTheProgramWaits) {
  std::vector<int> limits;
  std::deque<std::string> events{"1", "2\r", "x"};
  Screen* shown = nullptr;
  Screen::Platform platform;
  platform.waitForInput = [&](int milliseconds, const std::function<bool()>& ready) {
    limits.push_back(milliseconds);
    EXPECT_FALSE(ready());
    if (events.empty()) return;  // nothing more arrives: a timed wait runs out
    shown->pushKeys(events.front());
    events.pop_front();
    EXPECT_TRUE(ready());
  };
  Screen screen{platform};
  shown = &screen;
  EXPECT_EQ(screen.readNumber(), 12);               // one wait per key event, no limit
  EXPECT_EQ(limits, (std::vector<int>{-1, -1}));
  screen.waitForEvent(30);                           // the third event arrives while the chart idles
  EXPECT_EQ(screen.pollKey(), "x");
  const auto start = std::chrono::steady_clock::now();
  screen.waitForEvent(30);                           // nothing comes: asked again until the time is up
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
  ASSERT_GE(limits.size(), 4u);
  EXPECT_LE(limits[2], 30);
  EXPECT_GE(limits[2], 0);
}

TEST(Keys, CurrentDate) {
  HeadlessRun run([](Screen&) {}, headless::HeadlessOptions{.date = "12-24-1999"});
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_EQ(run.screen().currentDate(), "12-24-1999");

  Screen system;  // no platform date: the system's local date as MM-DD-YYYY
  const std::string date = system.currentDate();
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
  const int month = std::stoi(date.substr(0, 2));
  const int day = std::stoi(date.substr(3, 2));
  const int year = std::stoi(date.substr(6));
  EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 2024) << date;
}

// ---- Rules as pure functions ----

TEST(NumberLine, DigitCountWithAFraction) {
  const std::pair<const char*, bool> cases[] = {
      {"12345678", true},    {"1234567.8", true},   {"1234567.89", false}, {"0.12345678", true},
      {"0.123456789", false}, {".00000012345678", true}, {"0.000000123456789", false},
      {"1.5E12", true},      {"1.2345678E12", true}, {"0", true},            {"-0", true},
      {"00", false},         {"-00", false},        {"05", false},          {"0.0", true},
      {"1e", true},          {"e", false},          {"-e", false},          {".e", false},
      {"1E+", true},         {"1E++", false},       {"+1", false},          {"1-", false},
      {"&", true},           {"&H", true},          {"&HFFFF", true},       {"&Z", false},
  };
  for (const auto& [line, accepted] : cases) EXPECT_EQ(numberLineAccepted(line), accepted) << line;
}

struct ValueCase {
  const char* text;
  double value;
};

TEST(NumberFromText, WorkedExamples) {
  const ValueCase cases[] = {
      {"", 0},           {" 47.5", 47.5},    {"8,2", 8},         {"1 2", 12},      {"\t-\t4", -4},
      {"-3.5e2", -350},  {"1D3", 1000},      {"1d-2", 0.01},     {"&HFF", 255},    {"&o17", 15},
      {"&B11", 3},       {"abc", 0},         {"+7", 7},          {".5", 0.5},      {"1.2.3", 1.2},
      {"1E", 1},         {"12E+", 12},       {"-", 0},           {"21:00", 21},    {"1E400", HUGE_VAL},
      {"1E-400", 0},     {"0.1", 0.1},       {"  - 1 . 5 ", -1.5},
  };
  for (const auto& c : cases) EXPECT_EQ(numberFromText(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(static_cast<float>(numberFromText("0.1")), 0.1f) << "double, rounded to single when stored";
}

TEST(TextOperations, WorkedExamples) {
  EXPECT_EQ(upperCase("s a \x84z!"), "S A \x84Z!");  // only a to z change
  EXPECT_EQ(leftText("Andromeda", 3), "And");
  EXPECT_EQ(leftText("And", 10), "And");
  EXPECT_EQ(leftText("And", 0), "");
  EXPECT_EQ(rightText("12-24-1999", 4), "1999");
  EXPECT_EQ(rightText("ab", 5), "ab");
  EXPECT_EQ(middleText("12-24-1999", 4, 2), "24");
  EXPECT_EQ(middleText("12-24-1999", 7), "1999");
  EXPECT_EQ(middleText("abc", 4, 1), "");
  EXPECT_EQ(middleText("abc", 3, 10), "c");
  EXPECT_EQ(characterText(0xF8), "\xF8");
  EXPECT_EQ(characterText(65), "A");
}

}  // namespace
}  // namespace qv
