// The Moon's phase figures and the lunar eclipse notice, pixel for pixel.
#include "views/moon_figure.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "screen/screen.h"
#include "screen/text_width.h"
#include "texts/texts.h"
#include "views/pixel_window.h"

namespace qv {
namespace {

using testing::areaAround;
using testing::countLitOutside;
using testing::mirror;
using testing::paint;
using testing::Picture;
using testing::drawJudgedSkyMoon;
using testing::FILLED_DISC;
using testing::renderAround;
using testing::textCells;
using testing::textRun;

// The figures at radius 6, 13 x 13 around the centre: 'L' lit, 'K' dark, '.' untouched.
const Picture NEW_MOON = {
    "....LLLLL....",
    "..LLKKKKKLL..",
    ".LKKKKKKKKKL.",
    ".LKKKKKKKKKL.",
    "LKKKKKKKKKKKL",
    "LKKKKKKKKKKKL",
    "LKKKKKKKKKKKL",
    "LKKKKKKKKKKKL",
    "LKKKKKKKKKKKL",
    ".LKKKKKKKKKL.",
    ".LKKKKKKKKKL.",
    "..LLKKKKKLL..",
    "....LLLLL....",
};
// Lit right of a second circle shifted 4 pixels left; both outlines left black.
const Picture WAXING_CRESCENT = {
    ".............",
    ".......LL....",
    "........LLL..",
    "........LLL..",
    ".........LLL.",
    ".........LLL.",
    ".........LLL.",
    ".........LLL.",
    ".........LLL.",
    "........LLL..",
    "........LLL..",
    ".......LL....",
    ".............",
};
// Lit right of the terminator through the centre.
const Picture FIRST_QUARTER = {
    ".............",
    ".......LL....",
    ".......LLLL..",
    ".......LLLL..",
    ".......LLLLL.",
    ".......LLLLL.",
    ".......LLLLL.",
    ".......LLLLL.",
    ".......LLLLL.",
    ".......LLLL..",
    ".......LLLL..",
    ".......LL....",
    ".............",
};
// Lit right of the terminator 3 pixels left of the centre.
const Picture WAXING_GIBBOUS = {
    ".............",
    "....LLLLL....",
    "....LLLLLLL..",
    "....LLLLLLL..",
    "....LLLLLLLL.",
    "....LLLLLLLL.",
    "....LLLLLLLL.",
    "....LLLLLLLL.",
    "....LLLLLLLL.",
    "....LLLLLLL..",
    "....LLLLLLL..",
    "....LLLLL....",
    ".............",
};

// One row of the phase table: a phase value, the figure expected at radius 6 around the Moon's
// pixel, and whether the full-Moon eclipse judgement runs, which here blanks the notice cells
// because the shadow point is far away.
struct BandCase {
  float phase;
  Picture figure;
  bool full;  // the sky figure judges the eclipse (and here blanks the notice area)
};

// Each band edge is tried at its own value and at the float one step toward zero. For example,
// 1.25 already draws the crescent, while the float just below 1.25 still draws the new Moon.
// Negative phases expect the waxing figures mirrored left to right. The cases set `full` only for
// magnitudes strictly above 9.9: 9.9 and -9.9 are false, the next floats outward are true, and 12
// and -10 stay true.
std::vector<BandCase> bandCases() {
  // The single just inside the neighbouring band of smaller magnitude.
  auto toward0 = [](float p) { return std::nextafter(p, 0.0f); };
  return {
      {0, NEW_MOON, false},
      {toward0(1.25f), NEW_MOON, false},
      {toward0(-1.25f), NEW_MOON, false},
      {1.25f, WAXING_CRESCENT, false},
      {2.5f, WAXING_CRESCENT, false},
      {toward0(3.75f), WAXING_CRESCENT, false},
      {3.75f, FIRST_QUARTER, false},
      {5, FIRST_QUARTER, false},
      {toward0(6.25f), FIRST_QUARTER, false},
      {6.25f, WAXING_GIBBOUS, false},
      {toward0(8.75f), WAXING_GIBBOUS, false},
      {8.75f, FILLED_DISC, false},
      {9.9f, FILLED_DISC, false},
      {std::nextafter(9.9f, 10.0f), FILLED_DISC, true},
      {9.95f, FILLED_DISC, true},
      {10, FILLED_DISC, true},
      {12, FILLED_DISC, true},
      {-10, FILLED_DISC, true},
      {-9.95f, FILLED_DISC, true},
      {std::nextafter(-9.9f, -10.0f), FILLED_DISC, true},
      {-9.9f, FILLED_DISC, false},
      {-8.75f, FILLED_DISC, false},
      {toward0(-8.75f), mirror(WAXING_GIBBOUS), false},
      {-7.5f, mirror(WAXING_GIBBOUS), false},
      {-6.25f, mirror(WAXING_GIBBOUS), false},
      {toward0(-6.25f), mirror(FIRST_QUARTER), false},
      {-5, mirror(FIRST_QUARTER), false},
      {-3.75f, mirror(FIRST_QUARTER), false},
      {toward0(-3.75f), mirror(WAXING_CRESCENT), false},
      {-1.25f, mirror(WAXING_CRESCENT), false},
  };
}

// Colour numbers handed to the sky Moon; `paint(figure, 14, 8)` below relies on LIT being 14 and
// DARK being 8.
constexpr float DARK = 8;
constexpr float LIT = 14;
constexpr float PARTIAL = 7;
constexpr float TOTAL = 6;

TEST(DrawSkyMoon, DrawsTheFigureOfEachPhaseBand) {
  for (const BandCase& c : bandCases()) {
    // Scientific notation keeps the `nextafter` neighbours apart in a failure message, where 1.25
    // and the float below it would otherwise print alike.
    SCOPED_TRACE(::testing::Message() << "phase " << std::scientific << c.phase);
    Screen screen;
    // Moon at pixel (200, 300), far from the shadow point.
    drawJudgedSkyMoon(screen, 120, -60, -100, 60, c.phase, DARK, LIT, PARTIAL, TOTAL);
    const Picture expected = paint(c.figure, 14, 8);
    EXPECT_EQ(renderAround(screen, 200, 300, expected), expected);
    const unsigned char block = 0xDB;
    // Full phases away from the shadow blank the notice with full blocks (0xDB) in the first cell
    // of each notice row. Every other phase leaves these cells at 0, untouched.
    EXPECT_EQ(screen.textAt(26, 2), c.full ? block : 0);
    EXPECT_EQ(screen.textAt(27, 1), c.full ? block : 0);
    // Only the figure's window may hold colour. This also proves that the blanking blocks are
    // drawn in colour 0.
    EXPECT_EQ(countLitOutside(screen, {areaAround(200, 300, expected)}), 0);  // blanking blocks are black
  }
}

TEST(DrawLegendMoon, DrawsTheSameFiguresInYellowOnDarkGreyAndNeverPrints) {
  for (const BandCase& c : bandCases()) {
    SCOPED_TRACE(::testing::Message() << "phase " << std::scientific << c.phase);
    Screen screen;
    // Offsets (304, -72) give pixel (16, 312) by the same 320 - x, 240 - y rule. Unlike the sky
    // figure, no case here expects text or blocks.
    drawLegendMoon(screen, 304, -72, c.phase);  // the legend's half-Moon place: pixel (16, 312)
    const Picture expected = paint(c.figure, 14, 8);
    EXPECT_EQ(renderAround(screen, 16, 312, expected), expected);
    EXPECT_EQ(countLitOutside(screen, {areaAround(16, 312, expected)}), 0);
  }
}

TEST(DrawSkyMoon, UsesTheCallersLitAndDarkColours) {
  Screen screen;
  // Phase 0.5 lies inside the new-Moon band, so the outline takes the lit colour 9 and the inside
  // the dark colour 2.
  drawJudgedSkyMoon(screen, 0, 0, 50, 50, 0.5f, 2, 9, PARTIAL, TOTAL);
  EXPECT_EQ(renderAround(screen, 320, 240, NEW_MOON), paint(NEW_MOON, 9, 2));
  Screen crescent;
  drawJudgedSkyMoon(crescent, 0, 0, 50, 50, 2, 2, 9, PARTIAL, TOTAL);
  // Painting with dark 0 shows that the crescent writes only its lit part; the rest of the window
  // stays colour 0.
  EXPECT_EQ(renderAround(crescent, 320, 240, WAXING_CRESCENT), paint(WAXING_CRESCENT, 9));
}

TEST(DrawSkyMoon, FrameOfTheLitAreaBlacksOutWhatLayBeneath) {
  Screen screen;
  // A 21 x 21 block of colour 2 under the first-quarter Moon at (320, 240) shows which pixels the
  // figure overwrites.
  for (int y = 230; y <= 250; ++y) screen.drawLine(310, y, 330, y, 2);
  drawJudgedSkyMoon(screen, 0, 0, 50, 50, 5, DARK, LIT, PARTIAL, TOTAL);
  // The circle's outline and the terminator column at x = 320 come out black, and the lit half is
  // colour e (14). The dark half keeps the colour 2 that lay beneath, so this figure never paints
  // DARK.
  const Picture expected = {
      "2222.....2222",
      "22..22.ee..22",
      "2.2222.eeee.2",
      "2.2222.eeee.2",
      ".22222.eeeee.",
      ".22222.eeeee.",
      ".22222.eeeee.",
      ".22222.eeeee.",
      ".22222.eeeee.",
      "2.2222.eeee.2",
      "2.2222.eeee.2",
      "22..22.ee..22",
      "2222.....2222",
  };
  EXPECT_EQ(renderAround(screen, 320, 240, expected), expected);
}

// A line in the lit colour cuts the new Moon in two: the sky figure reaches both parts through its further
// seeds, the legend figure fills only the part of its centre.
TEST(NewMoonSeeds, SkyFigureFillsBothPartsLegendOnlyTheCentresPart) {
  const Picture sky = {
      "....eeeee....",
      "..ee8e888ee..",
      ".e888e88888e.",
      ".e888e88888e.",
      "e8888e888888e",
      "e8888e888888e",
      "e8888e888888e",
      "e8888e888888e",
      "e8888e888888e",
      ".e888e88888e.",
      ".e888e88888e.",
      "..ee8e888ee..",
      "....eeeee....",
  };
  const Picture legend = {
      "....eeeee....",
      "..ee.e888ee..",
      ".e...e88888e.",
      ".e...e88888e.",
      "e....e888888e",
      "e....e888888e",
      "e....e888888e",
      "e....e888888e",
      "e....e888888e",
      ".e...e88888e.",
      ".e...e88888e.",
      "..ee.e888ee..",
      "....eeeee....",
  };
  Screen skyScreen;
  // The line at x = 319 lies one pixel left of the centre and spans rows 234..246, the full
  // 13-pixel height. Because it is in the lit colour, it splits the disc into two regions that a
  // fill bounded by that colour cannot cross.
  skyScreen.drawLine(319, 234, 319, 246, 14);
  drawJudgedSkyMoon(skyScreen, 0, 0, 50, 50, 0, DARK, LIT, PARTIAL, TOTAL);
  EXPECT_EQ(renderAround(skyScreen, 320, 240, sky), sky);

  Screen legendScreen;
  legendScreen.drawLine(319, 234, 319, 246, 14);
  drawLegendMoon(legendScreen, 0, 0, 0);
  EXPECT_EQ(renderAround(legendScreen, 320, 240, legend), legend);
}

// `total` is passed as the total-eclipse colour, so a case can pass another value and check that
// the disc follows it.
struct EclipseCase {
  const char* name;
  float moonX, moonY, shadowX, shadowY, phase, total;
  int discColour;      // colour of the Moon's disc
  const char* number;  // the distance printed after the notice's label, or nullptr: area blanked
};

TEST(DrawSkyMoon, FullMoonNearTheShadowPrintsTheNoticeAndTakesTheEclipseColour) {
  const EclipseCase cases[] = {
      {"d = 0: total", 0, 0, 0, 0, 10, TOTAL, 6, "0.000"},
      {"d = 0.4: total", 0.4f, 0, 0, 0, 10, TOTAL, 6, "0.400"},
      {"d = 0.4 in the solar eclipse call", 0.4f, 0, 0, 0, 10, 8, 8, "0.400"},
      {"d = 1: partial", 0, 1, 0, 0, 10, TOTAL, 7, "1.000"},
      {"d = 1.5: partial", -1.5f, 0, 0, 0, -10, TOTAL, 7, "1.500"},
      {"d = 2 on a slant: partial", 31.2f, -18.4f, 30, -20, 10, TOTAL, 7, "2.000"},
      {"d = 2.2: no eclipse", 2.2f, 0, 0, 0, 10, TOTAL, 14, nullptr},
      {"d = 3: no eclipse", 0, 3, 0, 0, 10, TOTAL, 14, nullptr},
      {"waning full Moon in the shadow", 0, 0, 0.3f, 0, -9.95f, TOTAL, 6, "0.300"},
  };
  // The lunar notice stands from column 2; its wipe runs two cells past the title on row 26 and from
  // column 1 to the degree sign on row 27.
  const std::string& title = screenText(Text::LUNAR_ECLIPSE, Language::GERMAN);
  const std::string& label = screenText(Text::MOON_SHADOW_DISTANCE, Language::GERMAN);
  const std::string& degree = screenText(Text::DEGREE_SIGN, Language::GERMAN);
  const int titleWipe = screenColumns(title) + 2;
  // "0.000" stands for the width of any printed distance: five columns, since every number here
  // has three decimals.
  const int distanceWipe = 1 + screenColumns(label) + screenColumns("0.000") + screenColumns(degree);
  for (const EclipseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    drawJudgedSkyMoon(screen, c.moonX, c.moonY, c.shadowX, c.shadowY, c.phase, DARK, LIT, PARTIAL, c.total);
    // Moon pixels round down: moonX 31.2 gives 320 - 31 = 289, and moonY -18.4 gives 240 -
    // floor(-18.4) = 259.
    const int cx = 320 - static_cast<int>(std::floor(c.moonX));
    const int cy = 240 - static_cast<int>(std::floor(c.moonY));
    const Picture expected = paint(FILLED_DISC, c.discColour);
    EXPECT_EQ(renderAround(screen, cx, cy, expected), expected);
    if (c.number != nullptr) {
      // The cells on either side of the text stay 0. The title therefore starts in column 2, and
      // so does the label on row 27.
      EXPECT_EQ(textRun(screen, 26, 1, screenColumns(title) + 2), std::string(1, '\0') + title + std::string(1, '\0'));
      EXPECT_EQ(textRun(screen, 27, 1, distanceWipe + 1),
                std::string(1, '\0') + label + c.number + degree + std::string(1, '\0'));
    } else {
      EXPECT_EQ(textRun(screen, 26, 2, titleWipe), blankCells(titleWipe, SCREEN_FULL_BLOCK));
      EXPECT_EQ(textRun(screen, 27, 1, distanceWipe), blankCells(distanceWipe, SCREEN_FULL_BLOCK));
      EXPECT_EQ(countLitOutside(screen, {areaAround(cx, cy, expected)}), 0);  // the blocks are black
    }
    // Both printing and blanking leave the cursor at the start of row 28, below the notice.
    EXPECT_EQ(screen.cursorRow(), 28);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.foregroundColour(), 15);
  }
}

TEST(DrawSkyMoon, NoticeIsPrintedInTheCurrentColour) {
  Screen screen;
  // The notice pixels use only 0 and this colour, and the colour is still set afterwards.
  // Blanking, by contrast, leaves colour 15 (see the next test).
  screen.setColour(12);
  drawJudgedSkyMoon(screen, 0, 0, 0, 0, 10, DARK, LIT, PARTIAL, TOTAL);
  int red = 0;
  for (int y = 400; y < 432; ++y) {
    for (int x = 8; x < 256; ++x) {
      EXPECT_TRUE(screen.pixel(x, y) == 0 || screen.pixel(x, y) == 12) << "(" << x << ", " << y << ")";
      red += screen.pixel(x, y) == 12;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(screen.foregroundColour(), 12);
}

TEST(DrawSkyMoon, BlankingCoversExactlyTheNoticeArea) {
  Screen screen;
  for (int row = 26; row <= 27; ++row) {
    screen.setTextPosition(row, 1);
    screen.printText(std::string(40, 'X'));
  }
  screen.setColour(9);
  drawJudgedSkyMoon(screen, 0, 0, 100, 100, 10, DARK, LIT, PARTIAL, TOTAL);
  // With the German texts, the wipe covers columns 2..17 of row 26 (16 cells) and columns 1..32 of
  // row 27, leaving the X on either side.
  EXPECT_EQ(textRun(screen, 26, 1, 18), "X" + std::string(16, '\xDB') + "X");
  EXPECT_EQ(textRun(screen, 27, 1, 33), std::string(32, '\xDB') + "X");
  for (int y = 400; y < 432; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Cells are 8 x 16 pixels: row 27 starts at y = 416, and its 32 cells span x 0..255. Row
      // 26's cells 2..17 span x 8..135.
      const bool blanked = y >= 416 || (x >= 8 && x < 136);
      if (blanked) {
        EXPECT_EQ(screen.pixel(x, y), 0) << "(" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(screen.foregroundColour(), 15);
}

TEST(DrawSkyMoon, OtherBandsNearTheShadowShowNoNotice) {
  // Each phase is at the shadow point itself (distance 0), yet none lies in the full band. No
  // notice is printed and nothing is blanked, so the X survives and the cursor stays on row 5.
  for (float phase : {9.9f, -9.9f, 5.0f, 0.0f}) {
    SCOPED_TRACE(phase);
    Screen screen;
    screen.setTextPosition(26, 2);
    screen.printText("X");
    screen.setTextPosition(5, 5);
    drawJudgedSkyMoon(screen, 0, 0, 0, 0, phase, DARK, LIT, PARTIAL, TOTAL);
    EXPECT_EQ(screen.textAt(26, 2), 'X');
    EXPECT_EQ(screen.textAt(27, 2), 0);
    EXPECT_EQ(screen.cursorRow(), 5);
    // Every figure tested here fits inside the radius-6 disc, so the disc's window and the X cell
    // are the only places allowed to hold colour.
    EXPECT_EQ(countLitOutside(screen, {areaAround(320, 240, FILLED_DISC), textCells(26, 2, 1)}), 0);
  }
}

}  // namespace
}  // namespace qv
