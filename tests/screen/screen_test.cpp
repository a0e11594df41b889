// The in-memory screen: number forms, text placement and wrapping, scrolling, run-time errors, the end of
// the program and the window's view of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

#include "screen/font.h"
#include "screen/number_form.h"
#include "presenter/runtime_error_text.h"
#include "screen/screen.h"
#include "support/headless.h"

namespace qv {
namespace {

using headless::HeadlessOptions;
using headless::HeadlessRun;
using headless::readTextRow;

// Quiet NaN, used to check that a NaN colour is an Overflow error while NaN coordinates raise
// nothing.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// ---- Number forms ----

struct PlainCase {
  float x;
  const char* text;
};

// plainForm puts a blank before non-negative numbers and a minus before negative ones, drops the
// zero before the point, and keeps at most seven significant digits. It switches to E form with a
// two-digit exponent when plain digits do not fit. 9999999 stays plain but 1e7 becomes " 1E+07".
// .0001234 ends seven places after the point and stays plain, while .00012345 would need eight
// places and becomes E form.
TEST(PlainForm, WorkedExamples) {
  const PlainCase cases[] = {
      {47.5f, " 47.5"},          {8.2f, " 8.2"},
      {2025, " 2025"},           {0, " 0"},
      {0.5f, " .5"},             {-0.5f, "-.5"},
      {-47.5f, "-47.5"},         {1e7f, " 1E+07"},
      {1.5e-9f, " 1.5E-09"},     {9999999, " 9999999"},
      {1234567.8f, " 1234568"},  {12345678, " 1.234568E+07"},
      {1.0f / 3, " .3333333"},   {2.0f / 3, " .6666667"},
      {0.1f, " .1"},             {100, " 100"},
      {0.0001234f, " .0001234"}, {0.00012345f, " 1.2345E-04"},  // last digit 7 places vs 8 places after the point
      {1e-7f, " .0000001"},      {-2.5e-8f, "-2.5E-08"},
      {3.4e38f, " 3.4E+38"},     {9999999.4f, " 9999999"},
      {123.456f, " 123.456"},    {-0.001f, "-.001"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainForm(c.x), c.text) << "x = " << c.x;
}

// Rounding to seven significant digits works on the float's exact binary value. For example,
// 1.9999999f is 1.99999988..., which rounds up through every digit to 2.000000, and the trailing
// zeros are dropped to leave " 2". 99999992 has 2 as its eighth digit, so it rounds down to
// 9.999999E+07.
TEST(PlainForm, SevenDigitsOfTheExactValue) {
  const PlainCase cases[] = {
      {1.9999999f, " 2"},                // 1.99999988...: the carry runs through all seven digits
      {0.99999994f, " .9999999"},        // 0.999999940...
      {99999992, " 9.999999E+07"},       // eighth digit 2
      {999999.94f, " 999999.9"},         // 999999.9375
      {-1.9999999f, "-2"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainForm(c.x), c.text) << "x = " << c.x;
}

struct PictureCase {
  const char* picture;
  float x;
  const char* text;
};

// Each # is one digit position, and rounding of the stored value sends ties away from zero. A
// positive number gets no reserved sign place: 21 fills "##" exactly, and 5 is padded to " 5". A
// minus sign takes a digit position, so "#.###" gives "-.500" but "0.500". A number that does not
// fit is printed in full with the picture's decimals behind a "%". For example, 99.999 rounds to
// 100.00, which needs three integer places. The sign stays even when the value rounds to zero.
TEST(PictureForm, WorkedExamples) {
  const PictureCase cases[] = {
      {"##.##", 2.675f, " 2.67"},   // stored as 2.67499995...: the dropped digit is 4
      {"##.##", 0.125f, " 0.13"},   // exact tie, away from zero
      {"##", 2.5f, " 3"},           {"##", -2.5f, "-3"},
      {"##", 123, "%123"},          {"##", -15, "%-15"},
      {"##.##", -0.0001f, "-0.00"}, {"#.###", 0, "0.000"},
      {"#.###", 0.5f, "0.500"},     {"##.##", 0.5f, " 0.50"},
      {"##.##", -0.5f, "-0.50"},    {"#.###", -0.5f, "-.500"},
      {"##", 21, "21"},             {"##", 5, " 5"},
      {"#####", 2025, " 2025"},     {"##", -0.3f, "-0"},
      {"##", 0.3f, " 0"},           {"##.##", 99.999f, "%100.00"},
      {"#.###", 9.9996f, "%10.000"}, {"##.##", 12.345f, "12.35"},  // 12.3450002...
      {"##.##", 1.005f, " 1.00"},   // 1.00499999...
      {"#####", -1234, "-1234"},    {"#####", -12345, "%-12345"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pictureForm(c.picture, c.x), c.text) << c.picture << " with " << c.x;
  }
}

// ---- The font table ----

TEST(Font, CodePage437GlyphsInPlace) {
  // GLYPHS is indexed by code page 437 code. Each glyph is 16 rows of 8 bits.
  for (auto row : GLYPHS[0xDB]) EXPECT_EQ(row, 0xFF) << "full block";
  for (auto row : GLYPHS[' ']) EXPECT_EQ(row, 0) << "blank";
  // The German letters and the degree sign are drawn, and differ from their neighbours and base letters.
  for (int code : {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 0xF8, int{'A'}, int{'z'}}) {
    // Summing the popcount over all 16 rows counts the lit pixels. More than 10 is taken to mean
    // the glyph is really drawn.
    int bits = 0;
    for (auto row : GLYPHS[code]) bits += std::popcount(row);
    EXPECT_GT(bits, 10) << code;
  }
  EXPECT_NE(GLYPHS[0x84], GLYPHS['a']);
  EXPECT_NE(GLYPHS[0x9A], GLYPHS['U']);
  EXPECT_NE(GLYPHS['I'], GLYPHS['l']);
  // Bit 7 is the leftmost pixel: the "[" has its stroke on the left, "]" on the right.
  int left = 0, right = 0;
  // The test counts rows with any pixel in the high nibble (left half) against rows with any pixel
  // in the low nibble (right half).
  for (int y = 0; y < 16; ++y) {
    left += (GLYPHS['['][y] & 0xF0) != 0;
    right += (GLYPHS['['][y] & 0x0F) != 0;
  }
  EXPECT_GT(left, right);
}

// ---- Text output ----

// A screen with a recording error box (answering Yes).
struct ScreenFixture : ::testing::Test {
  // These are the errors handed to the screen's error box, in order. The callback records each one
  // and returns true, which counts as the Yes answer, so the screen goes on.
  std::vector<RuntimeError> errors;
  Screen screen{Screen::Platform{{}, [this](RuntimeError e) {
                                   errors.push_back(e);
                                   return true;
                                 }}};
  ScreenErrorRoute route{screen};  // the test's thread acts as the program thread of this screen
};

using TextOutput = ScreenFixture;

// Initial state: the cursor is home, the colour is 15, and the last point is the centre 320, 240.
// snapshot with version 0 copies the picture, and every pixel is 0.
TEST_F(TextOutput, OpensBlankWithCursorHomeAndWhite) {
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.foregroundColour(), 15);
  EXPECT_EQ(screen.lastPointX(), 320);
  EXPECT_EQ(screen.lastPointY(), 240);
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels;
  screen.snapshot(0, pixels);
  for (auto p : pixels) ASSERT_EQ(p, 0);
}

// A cell's pixel origin is ((column-1)*8, (row-1)*16). Row 3, column 5 therefore starts at 32, 32.
// Glyph bit 0x80 >> x is pixel x: set bits take the foreground colour and clear bits take 0.
TEST_F(TextOutput, GlyphPaintedInForegroundColourOnColourZero) {
  screen.setColour(14);
  screen.setTextPosition(3, 5);
  screen.printText("\x84");  // ä
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = GLYPHS[0x84][y] & (0x80 >> x);
      ASSERT_EQ(screen.pixel(32 + x, 32 + y), set ? 14 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(screen.textAt(3, 5), 0x84);
  EXPECT_EQ(screen.cursorColumn(), 6);
}

// A blank paints the whole 8x16 cell in colour 0, whatever the foreground colour. The next cell,
// starting at x 8, keeps its colour 4.
TEST_F(TextOutput, BlanksEraseTheWholeCell) {
  screen.setColour(4);
  screen.printText("\xDB\xDB");  // full blocks
  EXPECT_EQ(screen.pixel(15, 15), 4);
  screen.setTextPosition(1, 1);
  screen.setColour(2);
  screen.printText(" ");
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) ASSERT_EQ(screen.pixel(x, y), 0);
  }
  EXPECT_EQ(screen.pixel(8, 0), 4);
}

// printText checks the whole item against the row end. From column 75, six characters end on 80
// and stay on the row. Seven would need 81, so a line end comes first and row 5 is left empty.
TEST_F(TextOutput, TextThatWouldRunPastColumn80StartsOnTheNextRow) {
  screen.setTextPosition(4, 75);
  screen.printText("abcdef");  // 75..80: fits exactly
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_TRUE(screen.wrapPending());
  screen.setTextPosition(5, 75);
  screen.printText("abcdefg");  // would need column 81: a line end first
  EXPECT_EQ(readTextRow(screen, 5), "");
  EXPECT_EQ(readTextRow(screen, 6), "abcdefg");
  EXPECT_EQ(screen.cursorColumn(), 8);
}

// An item longer than a row cannot fit anywhere, so it starts where the cursor is and breaks at
// column 80. 100 characters put 80 on row 1 and 20 on row 2, leaving the cursor at column 21.
TEST_F(TextOutput, TextLongerThanARowWrapsFromColumnOne) {
  const std::string text(100, 'x');
  screen.printText(text);
  EXPECT_EQ(readTextRow(screen, 1), std::string(80, 'x'));
  EXPECT_EQ(readTextRow(screen, 2), std::string(20, 'x'));
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 21);
}

// Writing column 80 leaves the cursor there with a pending wrap instead of moving it at once.
// Either the next item or a line end then makes the single move to the next row.
TEST_F(TextOutput, Column80LeavesTheCursorUntilTheNextItemOrLineEnd) {
  screen.setTextPosition(7, 79);
  screen.printText("ab");
  EXPECT_EQ(screen.cursorRow(), 7);
  EXPECT_EQ(screen.cursorColumn(), 80);
  EXPECT_TRUE(screen.wrapPending());
  screen.printText("c");  // the next item makes the move, once
  EXPECT_EQ(readTextRow(screen, 8), "c");
  EXPECT_FALSE(screen.wrapPending());

  screen.setTextPosition(10, 80);
  screen.printText("z");
  screen.endLine();  // a bare line end moves one row, not two
  EXPECT_EQ(screen.cursorRow(), 11);
  EXPECT_EQ(screen.cursorColumn(), 1);
  screen.printText("next");
  EXPECT_EQ(readTextRow(screen, 11), "next");
}

// A pending wrap belongs to the old position, so setting a position drops it. The next character
// lands on the new cell.
TEST_F(TextOutput, SetTextPositionClearsAPendingWrap) {
  screen.setTextPosition(2, 80);
  screen.printText("q");
  screen.setTextPosition(2, 10);
  EXPECT_FALSE(screen.wrapPending());
  screen.printText("r");
  EXPECT_EQ(screen.textAt(2, 10), 'r');
}

TEST_F(TextOutput, PrintNumberIsOneItemWithItsTrailingBlank) {
  screen.printNumber(47.5f);
  screen.printNumber(-8.2f);
  EXPECT_EQ(readTextRow(screen, 1), " 47.5 -8.2");
  EXPECT_EQ(screen.cursorColumn(), 12);
  screen.setTextPosition(2, 76);
  screen.printNumber(2025);  // " 2025 " needs 76..81: starts on the next row
  EXPECT_EQ(readTextRow(screen, 3), " 2025");
}

// printFormatted writes its characters one by one with no fit check. From column 78, "12." fills
// 78..80 and "50" wraps to row 3.
TEST_F(TextOutput, PrintFormattedHasNoFitCheck) {
  screen.setTextPosition(2, 78);
  screen.printFormatted("##.##", 12.5f);  // "12.50" runs over the row end
  EXPECT_EQ(readTextRow(screen, 2), std::string(77, ' ') + "12.");
  EXPECT_EQ(readTextRow(screen, 3), "50");
}

struct TabCase {
  int startColumn;
  int rowAfter;  // 0 = same row, 1 = next row
  int columnAfter;
};

// tabToColumn(10) stays on the row from any column up to 10, and from column 10 it does not move
// at all. From column 11 or beyond it goes to column 10 of the next row. Each case first prints
// "#" so there is text to step over.
TEST_F(TextOutput, TabToColumn) {
  const TabCase cases[] = {{1, 0, 10}, {3, 0, 10}, {10, 0, 10}, {11, 1, 10}, {40, 1, 10}};
  for (const auto& c : cases) {
    screen.clearScreen();
    screen.setTextPosition(5, c.startColumn);
    screen.printText("#");
    screen.setTextPosition(5, c.startColumn);
    screen.tabToColumn(10);
    EXPECT_EQ(screen.cursorRow(), 5 + c.rowAfter) << "from column " << c.startColumn;
    EXPECT_EQ(screen.cursorColumn(), c.columnAfter) << "from column " << c.startColumn;
  }
  // Blanks are written: they erase what stood there.
  screen.clearScreen();
  // The tab writes blanks over columns 2..9 and leaves column 1 and columns 10..12 as they were.
  screen.printText("xxxxxxxxxxxx");
  screen.setTextPosition(1, 2);
  screen.tabToColumn(10);
  EXPECT_EQ(readTextRow(screen, 1), "x        xxx");
}

struct ZoneCase {
  int startColumn;
  int columnAfter;
};

// Zones start at columns 1, 15, 29, 43 and 57, every 14 columns. nextZone moves to the first zone
// start strictly after the current column, so from 15 it goes to 29.
TEST_F(TextOutput, NextZoneStopsAtTheZoneColumns) {
  const ZoneCase cases[] = {{1, 15}, {14, 15}, {15, 29}, {16, 29}, {28, 29}, {29, 43}, {43, 57}, {56, 57}};
  for (const auto& c : cases) {
    screen.setTextPosition(3, c.startColumn);
    screen.nextZone();
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), c.columnAfter) << "from column " << c.startColumn;
  }
}

// From column 57 onward no later zone start is left on the row. The cursor goes to 80 with a wrap
// pending, and the next character lands on row 4, column 1.
TEST_F(TextOutput, NextZoneFromColumn57FillsTheRow) {
  for (int start : {57, 60, 80}) {
    screen.setTextPosition(3, start);
    screen.nextZone();
    EXPECT_EQ(screen.cursorColumn(), 80);
    EXPECT_TRUE(screen.wrapPending());
    screen.printText("k");
    EXPECT_EQ(screen.cursorRow(), 4) << "from column " << start;
    EXPECT_EQ(screen.textAt(4, 1), 'k');
  }
}

// " 1 Andromeda" takes columns 1..12. The first nextZone goes to 15 and the second to 29, so
// columns 13..28 are the 16 blanks before " 2 Widder".
TEST_F(TextOutput, ConstellationListInTwoColumns) {
  screen.printFormatted("##", 1);
  screen.printText(" Andromeda");
  screen.nextZone();
  screen.nextZone();
  screen.printFormatted("##", 2);
  screen.printText(" Widder");
  screen.endLine();
  EXPECT_EQ(readTextRow(screen, 1), " 1 Andromeda" + std::string(16, ' ') + " 2 Widder");
  EXPECT_EQ(screen.cursorRow(), 2);
}

// Text "row N" on every row from column 65, a diagonal line of pixels in colour 9 through all rows (left
// of the text).
// The text of a row from column 65 on, right of the diagonal.
std::string rowLabel(const Screen& screen, int row) {
  // Index 64 is column 65. Six characters cover "row NN" or "row N" followed by a blank.
  return headless::readTextCells(screen, row).substr(64, 6);
}

// Every row gets a label, and the diagonal pixel (y, y) is drawn for y 0..479 in colour 9. Its
// largest x, 479, stays left of column 65, which starts at x 512. The colour is set back to 15
// afterwards.
void fillRows(Screen& screen) {
  for (int row = 1; row <= 30; ++row) {
    screen.setTextPosition(row, 65);
    screen.printText("row " + std::to_string(row));
  }
  for (int y = 0; y < Screen::HEIGHT; ++y) {
    screen.setColour(9);
    screen.setPixel(static_cast<float>(y), static_cast<float>(y));
  }
  screen.setColour(15);
}

// A line end on row 29 scrolls text rows 1..29 up by one row (16 pixel rows) together with their
// pixels. Row 29 is blanked and row 30 is left alone. The diagonal point at (100,100) is now at
// (100,84). Pixel row 455 lies in text row 29 (448..463), so it is empty. (470,470) lies in row 30
// (464..479) and keeps colour 9.
TEST_F(TextOutput, LineEndFromRow29ScrollsRows1To29WithTheGraphics) {
  fillRows(screen);
  screen.setTextPosition(29, 1);
  screen.endLine();
  for (int row = 1; row <= 28; ++row) {
    EXPECT_EQ(rowLabel(screen, row), ("row " + std::to_string(row + 1) + " ").substr(0, 6));
  }
  EXPECT_EQ(readTextRow(screen, 29), "");
  EXPECT_EQ(rowLabel(screen, 30), "row 30");
  EXPECT_EQ(screen.cursorRow(), 29);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // The diagonal moved up 16 pixel rows; text row 29 is blank, row 30 kept its pixels.
  EXPECT_EQ(screen.pixel(100, 84), 9);
  EXPECT_EQ(screen.pixel(100, 100), 0);
  for (int x = 0; x < Screen::WIDTH; ++x) ASSERT_EQ(screen.pixel(x, 455), 0) << x;
  EXPECT_EQ(screen.pixel(470, 470), 9);
  EXPECT_EQ(screen.textAt(28, 65), 'r');
  EXPECT_EQ(screen.textAt(29, 65), 0);
}

// A line end on row 30 makes the same scroll of rows 1..29 and leaves row 30 and its text in
// place. The cursor goes to row 29, column 1.
TEST_F(TextOutput, LineEndOnRow30ScrollsAndLeavesRow30) {
  fillRows(screen);
  screen.setTextPosition(30, 1);
  screen.printText("? 8.2");
  screen.endLine();
  EXPECT_EQ(rowLabel(screen, 28), "row 29");
  EXPECT_EQ(readTextRow(screen, 29), "");
  EXPECT_EQ(readTextRow(screen, 30).substr(0, 5), "? 8.2");
  EXPECT_EQ(rowLabel(screen, 30), "row 30");
  EXPECT_EQ(screen.cursorRow(), 29);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// A wrap pending on row 29 scrolls when the next item makes the move, so "ab" ends up on row 28
// and "cd" on row 29. An item of 82 characters fills row 29, scrolls once and puts "yz" on the new
// row 29.
TEST_F(TextOutput, WrapOnTheLastRowScrolls) {
  screen.setTextPosition(29, 79);
  screen.printText("ab");
  screen.printText("cd");  // the pending move from row 29 scrolls
  EXPECT_EQ(readTextRow(screen, 28), std::string(78, ' ') + "ab");
  EXPECT_EQ(readTextRow(screen, 29), "cd");
  screen.setTextPosition(29, 1);
  screen.printText(std::string(80, 'x') + "yz");  // a row and a bit, from column 1
  EXPECT_EQ(readTextRow(screen, 27), std::string(78, ' ') + "ab");
  EXPECT_EQ(readTextRow(screen, 28), std::string(80, 'x'));
  EXPECT_EQ(readTextRow(screen, 29), "yz");
}

// Halves round to even: 2.5 to 2, 3.5 to 4, 1.5 to 2, 79.5 to 80 and 29.5 to 30. 0.5 rounds to 0,
// which is outside columns 1..80 and raises an error instead.
TEST_F(TextOutput, SetTextPositionRoundsHalvesToEven) {
  struct Case {
    float row, column;
    int r, c;
  };
  const Case cases[] = {{2.5f, 3.5f, 2, 4}, {1.5f, 79.5f, 2, 80}, {29.5f, 0.5f, 30, 0}, {3.4999f, 6.6f, 3, 7}};
  for (const auto& c : cases) {
    errors.clear();
    screen.setTextPosition(c.row, c.column);
    if (c.c == 0) {  // 0.5 rounds to 0: out of the grid
      EXPECT_EQ(errors, std::vector{RuntimeError::IllegalFunctionCall});
      continue;
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(screen.cursorRow(), c.r);
    EXPECT_EQ(screen.cursorColumn(), c.c);
  }
}

// clearScreen resets the cursor, the pending wrap, the last point and every pixel, but the
// foreground colour stays.
TEST_F(TextOutput, ClearScreenKeepsTheColour) {
  screen.setColour(3);
  screen.printText("hello");
  screen.setTextPosition(5, 80);
  screen.printText("x");
  screen.setPixel(10, 400);
  screen.clearScreen();
  EXPECT_EQ(screen.foregroundColour(), 3);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_FALSE(screen.wrapPending());
  EXPECT_EQ(screen.lastPointX(), 320);
  EXPECT_EQ(screen.lastPointY(), 240);
  EXPECT_EQ(screen.pixel(10, 400), 0);
  EXPECT_EQ(readTextRow(screen, 1), "");
}

// ---- Drawing through the screen: colours and the last point ----

using ScreenDrawing = ScreenFixture;

// Drawing with no colour uses the foreground colour, while a named colour applies to that call
// only. The last point keeps the unrounded coordinates (line end, circle centre, pixel), while the
// pixel itself rounds halves to even: 300.5 to 300 and 7.5 to 8.
TEST_F(ScreenDrawing, UnnamedColourIsTheForegroundAndTheLastPointMoves) {
  screen.setColour(6);
  screen.drawLine(10, 10, 20, 10);
  EXPECT_EQ(screen.pixel(15, 10), 6);
  EXPECT_EQ(screen.lastPointX(), 20);
  EXPECT_EQ(screen.lastPointY(), 10);
  screen.drawLine(10, 12, 20, 12, 3);
  EXPECT_EQ(screen.pixel(15, 12), 3);
  EXPECT_EQ(screen.foregroundColour(), 6) << "a named colour does not change the foreground";
  screen.drawCircle(100.7f, 50.2f, 4);
  EXPECT_EQ(screen.lastPointX(), 100.7f) << "the last point keeps the real centre";
  EXPECT_EQ(screen.lastPointY(), 50.2f);
  screen.setPixel(300.5f, 7.5f);
  EXPECT_EQ(screen.pixel(300, 8), 6);  // halves to even
  EXPECT_EQ(screen.lastPointX(), 300.5f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ScreenDrawing, FillDefaultsAndTheBorderColourSeed) {
  // A radius-1 circle in colour 5 and a fill at its centre with fill = border = 5: only the centre.
  screen.drawCircle(50, 50, 1, 5);
  screen.floodFill(50, 50, 5);
  int painted = 0;
  for (int y = 40; y <= 60; ++y) {
    for (int x = 40; x <= 60; ++x) painted += screen.pixel(x, y) == 5;
  }
  EXPECT_EQ(painted, 5);
  EXPECT_EQ(screen.pixel(50, 50), 5);

  // A seed on the border colour paints nothing but still moves the last point.
  const auto before = screen.pixel(0, 0);
  // The arguments are x, y, fill colour and border colour.
  screen.floodFill(51, 50, 2, 5);
  EXPECT_EQ(screen.pixel(0, 0), before);
  EXPECT_EQ(screen.lastPointX(), 51);
  EXPECT_EQ(screen.lastPointY(), 50);

  // No colours named: fill and border are the foreground colour (here 12): the whole rest of the screen.
  screen.setColour(12);
  screen.floodFill(600, 400);
  EXPECT_EQ(screen.pixel(0, 0), 12);
  EXPECT_EQ(screen.pixel(50, 50), 12) << "the circle is not of the border colour: painted over too";
}

// floodFillRelative offsets the seed from the last point and makes the seed the new last point.
// Starting at 100,100, the steps +0,+5, then -5,-5, then +5,-5, then +5,+5 give the listed seeds.
// Each seed pixel ends in that step's colour 1..5.
TEST_F(ScreenDrawing, RelativeFillsWalkFromSeedToSeed) {
  screen.setPixel(100, 100);
  struct Step {
    float dx, dy, x, y;
  };
  const Step steps[] = {{0, 0, 100, 100}, {0, 5, 100, 105}, {-5, -5, 95, 100}, {5, -5, 100, 95}, {5, 5, 105, 100}};
  float colour = 1;
  for (const auto& step : steps) {
    screen.floodFillRelative(step.dx, step.dy, colour, 14);
    EXPECT_EQ(screen.lastPointX(), step.x);
    EXPECT_EQ(screen.lastPointY(), step.y);
    EXPECT_EQ(screen.pixel(static_cast<int>(step.x), static_cast<int>(step.y)), colour);
    colour += 1;
  }
  EXPECT_TRUE(errors.empty());
}

// ---- Run-time errors ----

struct ErrorCase {
  const char* what;
  std::function<void(Screen&)> operation;
  RuntimeError error;
};

using RuntimeErrors = ScreenFixture;

// A colour must round (half to even) into 0..15, so 15.5 rounds to 16 and is illegal. A value that
// rounds outside -32768..32767, or that is NaN or infinite, is an Overflow. So 32767.5 rounds to
// 32768 and overflows, but -32768.5 rounds to -32768 and is only illegal. Row 0 with column 1e9
// shows that Overflow wins.
TEST_F(RuntimeErrors, OutOfRangeArgumentsRaiseTheErrorAndDoNothing) {
  const ErrorCase cases[] = {
      {"colour 16", [](Screen& s) { s.setColour(16); }, RuntimeError::IllegalFunctionCall},
      {"colour -1", [](Screen& s) { s.setColour(-1); }, RuntimeError::IllegalFunctionCall},
      {"colour 15.5", [](Screen& s) { s.setColour(15.5f); }, RuntimeError::IllegalFunctionCall},
      {"colour 40000", [](Screen& s) { s.setColour(40000); }, RuntimeError::Overflow},
      {"colour 32767.5", [](Screen& s) { s.setColour(32767.5f); }, RuntimeError::Overflow},
      {"colour -32768.5", [](Screen& s) { s.setColour(-32768.5f); }, RuntimeError::IllegalFunctionCall},
      {"colour -32769", [](Screen& s) { s.setColour(-32769); }, RuntimeError::Overflow},
      {"colour NaN", [](Screen& s) { s.setColour(NOT_A_NUMBER); }, RuntimeError::Overflow},
      {"colour infinite", [](Screen& s) { s.setColour(INFINITY); }, RuntimeError::Overflow},
      {"row 0", [](Screen& s) { s.setTextPosition(0, 1); }, RuntimeError::IllegalFunctionCall},
      {"row 31", [](Screen& s) { s.setTextPosition(31, 1); }, RuntimeError::IllegalFunctionCall},
      {"column 81", [](Screen& s) { s.setTextPosition(1, 81); }, RuntimeError::IllegalFunctionCall},
      {"column 0.5", [](Screen& s) { s.setTextPosition(1, 0.5f); }, RuntimeError::IllegalFunctionCall},
      {"row 1e6", [](Screen& s) { s.setTextPosition(1e6f, 1); }, RuntimeError::Overflow},
      {"column NaN", [](Screen& s) { s.setTextPosition(1, NOT_A_NUMBER); }, RuntimeError::Overflow},
      {"row 0, column 1e9", [](Screen& s) { s.setTextPosition(0, 1e9f); }, RuntimeError::Overflow},
      {"line colour 16", [](Screen& s) { s.drawLine(0, 0, 10, 0, 16); }, RuntimeError::IllegalFunctionCall},
      {"circle colour NaN", [](Screen& s) { s.drawCircle(50, 50, 5, NOT_A_NUMBER); }, RuntimeError::Overflow},
      {"fill colour 20", [](Screen& s) { s.floodFill(5, 5, 20); }, RuntimeError::IllegalFunctionCall},
      {"fill border -3", [](Screen& s) { s.floodFill(5, 5, 1, -3); }, RuntimeError::IllegalFunctionCall},
      {"relative fill 99", [](Screen& s) { s.floodFillRelative(1, 1, 99); }, RuntimeError::IllegalFunctionCall},
  };
  // Each case starts from the same known state, so the checks below can prove that the failing
  // call changed nothing.
  for (const auto& c : cases) {
    screen.clearScreen();
    screen.setColour(7);
    screen.setTextPosition(4, 6);
    errors.clear();
    std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> before, after;
    // snapshot returns the picture's version. An unchanged version afterwards means no pixel was
    // touched.
    const auto version = screen.snapshot(0, before);
    c.operation(screen);
    EXPECT_EQ(errors, std::vector{c.error}) << c.what;
    EXPECT_EQ(screen.snapshot(0, after), version) << c.what << ": the picture changed";
    EXPECT_EQ(screen.foregroundColour(), 7) << c.what;
    EXPECT_EQ(screen.cursorRow(), 4) << c.what;
    EXPECT_EQ(screen.cursorColumn(), 6) << c.what;
    EXPECT_EQ(screen.lastPointX(), 320) << c.what;
  }
}

// Coordinates are never range-checked: NaN, infinite and huge values raise no error.
TEST_F(RuntimeErrors, WildCoordinatesAreNoError) {
  screen.drawLine(NOT_A_NUMBER, 0, 1e30f, INFINITY);
  screen.drawCircle(-1e20f, 5, NOT_A_NUMBER);
  screen.floodFill(1e9f, -1e9f);
  screen.setPixel(NOT_A_NUMBER, NOT_A_NUMBER);
  screen.floodFillRelative(INFINITY, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RuntimeErrors, RaisedFromOutsideGoesToTheScreenRoutedOnThisThread) {
  // raiseRuntimeError reaches the error box of the screen whose route is current on the calling
  // thread, here the fixture's route.
  raiseRuntimeError(RuntimeError::IllegalFunctionCall);
  EXPECT_EQ(errors, std::vector{RuntimeError::IllegalFunctionCall});
  EXPECT_EQ(runtimeErrorText(RuntimeError::IllegalFunctionCall), Text::ILLEGAL_FUNCTION_CALL);
  // With German selected, these two messages still read in English.
  EXPECT_EQ(screenText(runtimeErrorText(RuntimeError::IllegalFunctionCall), Language::GERMAN), "Illegal function call");
  EXPECT_EQ(screenText(runtimeErrorText(RuntimeError::Overflow), Language::GERMAN), "Overflow");

  // A screen made later, on this thread or another, takes nothing from this thread's route.
  std::vector<RuntimeError> laterErrors;
  Screen later{Screen::Platform{{}, [&](RuntimeError e) {
                                  laterErrors.push_back(e);
                                  return true;
                                }}};
  // Building a second screen installs no route, so this error still goes to the first screen.
  raiseRuntimeError(RuntimeError::Overflow);
  EXPECT_EQ(errors, (std::vector{RuntimeError::IllegalFunctionCall, RuntimeError::Overflow}));
  EXPECT_TRUE(laterErrors.empty());
  {
    // While the inner route lives it takes over this thread. When it ends, the outer route is
    // current again, so the error raised after the block is the third one in errors.
    const ScreenErrorRoute inner(later);  // routes nest: the inner one holds while it lives
    raiseRuntimeError(RuntimeError::IllegalFunctionCall);
  }
  raiseRuntimeError(RuntimeError::IllegalFunctionCall);
  EXPECT_EQ(laterErrors, std::vector{RuntimeError::IllegalFunctionCall});
  EXPECT_EQ(errors.size(), 3u);
}

TEST(RuntimeErrorRoutes, TwoScreensOnTwoThreadsEachGetTheirOwnErrors) {
  // Two programs at once, each on its own thread with its own screen, raising errors interleaved.
  constexpr int ROUNDS = 2000;
  struct Program {
    std::vector<RuntimeError> boxes;
    Screen screen{Screen::Platform{{}, [this](RuntimeError e) {
                                     boxes.push_back(e);
                                     return true;
                                   }}};
  };
  Program first, second;
  std::barrier bothRouted(2);
  // Each thread installs its own route before raising. The barrier makes both routes live before
  // either thread raises, so the two threads' errors interleave.
  auto run = [&bothRouted](Program& program, RuntimeError error) {
    const ScreenErrorRoute route(program.screen);
    bothRouted.arrive_and_wait();
    for (int i = 0; i < ROUNDS; ++i) raiseRuntimeError(error);
  };
  std::thread a(run, std::ref(first), RuntimeError::IllegalFunctionCall);
  std::thread b(run, std::ref(second), RuntimeError::Overflow);
  a.join();
  b.join();
  EXPECT_EQ(first.boxes, std::vector<RuntimeError>(ROUNDS, RuntimeError::IllegalFunctionCall));
  EXPECT_EQ(second.boxes, std::vector<RuntimeError>(ROUNDS, RuntimeError::Overflow));
  // The test's own thread has no route: an error raised here reaches neither screen.
  raiseRuntimeError(RuntimeError::Overflow);
  EXPECT_EQ(first.boxes.size() + second.boxes.size(), 2u * ROUNDS);
}

// Each HeadlessRun runs its program on its own thread with its own route. readNumber blocks, so a
// true waitForInput means the errors have already been raised.
TEST(RuntimeErrorRoutes, HeadlessRunsOnTwoThreadsEachShowTheirOwnComputationErrors) {
  // The program threads of two runs: each run's error box counts only its own square roots of negatives.
  HeadlessRun one([](Screen& screen) {
    raiseRuntimeError(RuntimeError::IllegalFunctionCall);
    screen.readNumber();
  });
  HeadlessRun two([](Screen& screen) {
    raiseRuntimeError(RuntimeError::Overflow);
    raiseRuntimeError(RuntimeError::Overflow);
    screen.readNumber();
  });
  ASSERT_TRUE(one.waitForInput());
  ASSERT_TRUE(two.waitForInput());
  EXPECT_EQ(one.errorsRaised(), std::vector{RuntimeError::IllegalFunctionCall});
  EXPECT_EQ(two.errorsRaised(), std::vector<RuntimeError>(2, RuntimeError::Overflow));
}

TEST(RuntimeErrorBox, YesGoesOnWithTheNextStep) {
  HeadlessRun run(
      [](Screen& screen) {
        // 17 is outside 0..15. The first answer, Yes, lets the program go on to printText with the
        // colour still 15. Because the program function returns by itself, endedByProgramEnd is
        // false.
        screen.setColour(17);
        screen.printText("weiter");
      },
      HeadlessOptions{.errorAnswers = {true}});
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_FALSE(run.endedByProgramEnd());
  EXPECT_EQ(run.errorsRaised(), std::vector{RuntimeError::IllegalFunctionCall});
  EXPECT_EQ(readTextRow(run.screen(), 1), "weiter");
  EXPECT_EQ(run.screen().foregroundColour(), 15);
}

TEST(RuntimeErrorBox, NoEndsTheProgram) {
  bool afterError = false;
  HeadlessRun run(
      [&](Screen& screen) {
        // Column 100 raises the error, and the answer No ends the program at once, so the next
        // line never runs.
        screen.setTextPosition(1, 100);
        afterError = true;
      },
      HeadlessOptions{.errorAnswers = {false}});
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_TRUE(run.endedByProgramEnd());
  EXPECT_FALSE(afterError);
  EXPECT_EQ(run.errorsRaised(), std::vector{RuntimeError::IllegalFunctionCall});
}

TEST(RuntimeErrorBox, UnsetBoxGoesOn) {
  // A screen built without an error box goes on as if the answer were Yes.
  Screen screen;
  screen.setColour(99);
  EXPECT_EQ(screen.foregroundColour(), 15);
}

// ---- End of the program ----

TEST(EndProgram, NoticeOnRow30DiscardsWaitingKeysAndEndsAfterANewKey) {
  // readText shows "? " and echoes the typed text, hence "Himmel? x". endProgram writes its notice
  // over row 30, discards keys already queued, then waits, so waitForInput is true again. Only a
  // key pressed after that wait began ends the program.
  HeadlessRun run([](Screen& screen) {
    screen.setTextPosition(30, 1);
    screen.printText("Zeile dreissig, lang genug");
    screen.setTextPosition(5, 1);
    screen.printText("Himmel");
    (void)screen.readText();
    screen.endProgram();
  });
  ASSERT_TRUE(run.waitForInput());
  run.type("x\ry");  // the "y" is waiting when endProgram starts: it is discarded
  ASSERT_TRUE(run.waitForInput());
  EXPECT_FALSE(run.ended());
  EXPECT_EQ(readTextRow(run.screen(), 30), "Press any key to continue");
  EXPECT_EQ(readTextRow(run.screen(), 5), "Himmel? x");
  run.type(" ");
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_TRUE(run.endedByProgramEnd());
}

// ---- Closing the window ----

TEST(CloseWindow, EndsTheProgramWhileItWaitsForAnAnswer) {
  // Closing while the program waits for an answer ends it as a program end.
  HeadlessRun run([](Screen& screen) { (void)screen.readNumber(); });
  ASSERT_TRUE(run.waitForInput());
  run.close();
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_TRUE(run.endedByProgramEnd());
}

TEST(CloseWindow, EndsTheProgramInEndProgram) {
  HeadlessRun run([](Screen& screen) { screen.endProgram(); });
  ASSERT_TRUE(run.waitForInput());
  run.close();
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_TRUE(run.endedByProgramEnd());
}

TEST(CloseWindow, EndsABusyProgramAtItsNextStep) {
  // This loop never waits for input. Close still ends it at its next screen call, and the sleep
  // lets the loop get started first.
  HeadlessRun run([](Screen& screen) {
    for (;;) {
      screen.setPixel(1, 1);
      (void)screen.pollKey();
      (void)screen.nextMouseEvent();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  run.close();
  ASSERT_TRUE(run.waitForEnd());
  EXPECT_TRUE(run.endedByProgramEnd());
}

TEST(CloseWindow, EndsAPollingLoopThatIdles) {
  HeadlessRun run([](Screen& screen) {
    // Closing wakes the 60-second wait, so the run ends well inside the 2-second limit.
    for (;;) screen.waitForEvent(60000);
  });
  ASSERT_TRUE(run.waitForInput());
  run.close();
  ASSERT_TRUE(run.waitForEnd(std::chrono::milliseconds(2000)));
}

// ---- What the window sees ----

TEST(Snapshot, CopiesOnlyWhenThePictureChanged) {
  Screen screen;
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels{};
  // snapshot copies the picture only when its version differs from the one passed in, and returns
  // the current version.
  const auto first = screen.snapshot(0, pixels);
  pixels[0] = 99;
  EXPECT_EQ(screen.snapshot(first, pixels), first);
  EXPECT_EQ(pixels[0], 99) << "no copy without a change";
  screen.setTextPosition(2, 2);
  screen.setColour(3);
  EXPECT_EQ(screen.snapshot(first, pixels), first) << "cursor and colour are not pictures";
  screen.printText("\xDB");
  const auto second = screen.snapshot(first, pixels);
  EXPECT_NE(second, first);
  EXPECT_EQ(pixels[0], 0);
  // A full block in row 2, column 2 starts at pixel (8,16), which is index 16*640+8.
  EXPECT_EQ(pixels[16 * Screen::WIDTH + 8], 3);
}

TEST(Snapshot, TheEditorCursorCountsAsAChange) {
  // After "? a" the editor's cursor sits in column 4, pixels 24..31, and is drawn inverted in
  // colour 15. Drawing it changes the version.
  HeadlessRun run([](Screen& screen) { (void)screen.readText(); });
  ASSERT_TRUE(run.waitForInput());
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels{};
  const auto version = run.screen().snapshot(0, pixels);
  run.type("a");
  ASSERT_TRUE(run.waitForInput());
  EXPECT_NE(run.screen().snapshot(version, pixels), version);
  EXPECT_EQ(pixels[24], 15) << "inverted cell after the a (column 4)";
}

TEST(Png, SavesThePictureInPaletteColours) {
  Screen screen;
  screen.setColour(12);
  screen.printText("Quorvelandrix");
  // The picture is saved at scale 2. readPng gives palette indices back in colours, and
  // expectEqualsScreen compares them at the same scale.
  const std::string path = headless::savePng(screen, "screen_text.png", 2);
  ASSERT_FALSE(path.empty());
  const std::optional<headless::DecodedPicture> picture = headless::readPng(path);
  ASSERT_TRUE(picture);
  headless::expectEqualsScreen(*picture, screen, 2);
  EXPECT_GT(std::count(picture->colours.begin(), picture->colours.end(), 12), 0) << "the red text is in it";
  // PALETTE holds 0xRRGGBB values.
  EXPECT_EQ(PALETTE[12], 0xFF5555u);
  EXPECT_EQ(PALETTE[6], 0xAA5500u);
}

}  // namespace
}  // namespace qv
