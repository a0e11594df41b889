// Star symbols, equator markers and the markers of the Sun and the planets, pixel for pixel.
#include "views/sky_symbols.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "astro/coordinates.h"
#include "astro/solar_system_sky.h"
#include "screen/screen.h"
#include "views/pixel_window.h"

namespace qv {
namespace {

using testing::areaAround;
using testing::countLitOutside;
using testing::FILLED_DISC;
using testing::Picture;
using testing::renderAround;
using testing::textCells;
using testing::textRun;

// Filled discs of radius 3 and 6 (outline of the circle rule plus its inside), in colour 'L'.
const Picture PLANET_DISC = {
    "..LLL..",
    ".LLLLL.",
    "LLLLLLL",
    "LLLLLLL",
    "LLLLLLL",
    ".LLLLL.",
    "..LLL..",
};

struct SymbolCase {
  const char* name;
  SymbolKind kind;
  Picture picture;  // 5 x 5 around the symbol's pixel
};

TEST(DrawSkySymbol, DrawsEachKindAtItsPixelAndNothingElse) {
  const SymbolCase cases[] = {
      {"class 0 / ecliptic dot", SymbolKind::CLASS_0, {".....", ".....", "..f..", ".....", "....."}},
      {"class 1", SymbolKind::CLASS_1, {".....", "..e..", ".eee.", "..e..", "....."}},
      {"class 2", SymbolKind::CLASS_2, {"..a..", "..a..", "aaaaa", "..a..", "..a.."}},
      {"class 3", SymbolKind::CLASS_3, {".bbb.", "bbbbb", "bbbbb", "bbbbb", ".bbb."}},
      {"equator marker", SymbolKind::EQUATOR_MARKER, {".....", "..7..", ".7.7.", "..7..", "....."}},
      {"any other class is class 1", symbolOfBrightness(1.5f), {".....", "..e..", ".eee.", "..e..", "....."}},
      {"class 5 is class 1", symbolOfBrightness(5), {".....", "..e..", ".eee.", "..e..", "....."}},
  };
  for (const SymbolCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    screen.setColour(3);
    // Chart offsets (-37, 52): screen column 357, row 188.
    const ScreenPixel pixel = drawSkySymbol(screen, -37, 52, c.kind);
    EXPECT_EQ(pixel.x, 357);
    EXPECT_EQ(pixel.y, 188);
    EXPECT_EQ(renderAround(screen, 357, 188, c.picture), c.picture);
    EXPECT_EQ(countLitOutside(screen, {areaAround(357, 188, c.picture)}), 0);
    EXPECT_EQ(screen.foregroundColour(), 15);
  }
}

// A symbol rounds its chart offsets to the nearest pixel (halves up); a body marker rounds them down.
TEST(Rounding, SymbolsRoundToNearestAndMarkersRoundDown) {
  struct Case {
    float x, y;
    float symbolX, symbolY;
    int markerX, markerY;
  };
  const Case cases[] = {
      {10.7f, 0, 309, 240, 310, 240},   // 320 - floor(11.2) against 320 - floor(10.7)
      {-10.3f, 0, 330, 240, 331, 240},  // 320 - floor(-9.8) against 320 - floor(-10.3)
      {0, 0.5f, 320, 239, 320, 240},
      {0, -0.5f, 320, 240, 320, 241},
      {-0.5f, 0.49f, 320, 240, 321, 240},
      {179.9f, -179.5f, 140, 419, 141, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offsets " << c.x << ", " << c.y);
    Screen symbolScreen;
    const ScreenPixel pixel = drawSkySymbol(symbolScreen, c.x, c.y, SymbolKind::CLASS_0);
    EXPECT_EQ(pixel.x, c.symbolX);
    EXPECT_EQ(pixel.y, c.symbolY);
    EXPECT_EQ(symbolPixel(c.x, c.y).x, c.symbolX);
    EXPECT_EQ(markerPixel(c.x, c.y).x, static_cast<float>(c.markerX));
    EXPECT_EQ(markerPixel(c.x, c.y).y, static_cast<float>(c.markerY));
    EXPECT_EQ(symbolScreen.pixel(static_cast<int>(c.symbolX), static_cast<int>(c.symbolY)), 15);

    Screen markerScreen;
    drawBodyMarker(markerScreen, c.x, c.y, BodyCode::MARS, 13, "Ma");
    const Picture expected = testing::paint(PLANET_DISC, 13);
    EXPECT_EQ(renderAround(markerScreen, c.markerX, c.markerY, expected), expected);
  }
}

TEST(DrawSkySymbol, ReturnsThePixelItDrewAt) {
  Screen screen;
  const ScreenPixel first = drawSkySymbol(screen, 10.7f, -3.2f, SymbolKind::CLASS_0);
  EXPECT_EQ(first.x, 309);
  EXPECT_EQ(first.y, 243);
  // The pixel taken as offsets once more.
  const ScreenPixel second = drawSkySymbol(screen, first.x, first.y, SymbolKind::CLASS_0);
  EXPECT_EQ(second.x, 320 - 309);
  EXPECT_EQ(second.y, 240 - 243);
  EXPECT_EQ(screen.pixel(11, 0), 0);  // y = -3 lies above the screen: clipped
  EXPECT_EQ(screen.pixel(309, 243), 15);
}

TEST(SymbolOfBrightness, ClassesZeroTwoThreeAndFourHaveTheirOwnEveryOtherValueTheClassOneDisc) {
  EXPECT_EQ(symbolOfBrightness(0), SymbolKind::CLASS_0);
  EXPECT_EQ(symbolOfBrightness(1), SymbolKind::CLASS_1);
  EXPECT_EQ(symbolOfBrightness(2), SymbolKind::CLASS_2);
  EXPECT_EQ(symbolOfBrightness(3), SymbolKind::CLASS_3);
  EXPECT_EQ(symbolOfBrightness(4), SymbolKind::EQUATOR_MARKER);
  EXPECT_EQ(symbolOfBrightness(2.5f), SymbolKind::CLASS_1);
  EXPECT_EQ(symbolOfBrightness(-1), SymbolKind::CLASS_1);
}

TEST(DrawSkySymbol, BrightStarFillStopsAtPixelsOfItsColour) {
  Screen screen;
  screen.setColour(11);
  screen.setPixel(200, 100);  // an earlier pixel of colour 11 right at the centre: the fill cannot start
  drawSkySymbol(screen, 120, 140, SymbolKind::CLASS_3);
  const Picture expected = {".bbb.", "b...b", "b.b.b", "b...b", ".bbb."};
  EXPECT_EQ(renderAround(screen, 200, 100, expected), expected);
}

struct MarkerCase {
  const char* name;
  BodyCode code;
  float colour;
  const char* label;
  Picture disc;
};

TEST(DrawBodyMarker, DrawsEachBodyWithItsDiscAndLabelAtTheZenith) {
  const Picture saturn = {
      ".....LLL....L",
      "....LLLLL.LL.",
      "...LLLLLLL...",
      "...LLLLLLL...",
      "...LLLLLLL...",
      "..LLLLLLL....",
      "LL...LLL.....",
  };
  const MarkerCase cases[] = {
      {"Sun", BodyCode::SUN, 15, "So", FILLED_DISC},         {"Mars", BodyCode::MARS, 13, "Ma", PLANET_DISC},
      {"Jupiter", BodyCode::JUPITER, 12, "Ju", PLANET_DISC}, {"Saturn", BodyCode::SATURN, 12, "Sa", saturn},
      {"Uranus", BodyCode::URANUS, 6, "Ur", PLANET_DISC},   {"Neptune", BodyCode::NEPTUNE, 6, "Ne", PLANET_DISC},
      {"Pluto", BodyCode::PLUTO, 1, "Pl", PLANET_DISC},     {"Venus", BodyCode::VENUS, 13, "Ve", PLANET_DISC},
      {"Mercury", BodyCode::MERCURY, 12, "Me", PLANET_DISC},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    screen.setColour(4);
    drawBodyMarker(screen, 0, 0, c.code, c.colour, c.label);
    const Picture expected = testing::paint(c.disc, static_cast<int>(c.colour));
    EXPECT_EQ(renderAround(screen, 320, 240, expected), expected);

    // The label fills the two cells of row 14 from column 40: pixel rows 208..223, columns 312..327.
    EXPECT_EQ(textRun(screen, 14, 40, 2), c.label);
    int labelPixels = 0;
    for (int py = 208; py <= 223; ++py) {
      for (int px = 312; px <= 327; ++px) {
        const int colour = screen.pixel(px, py);
        EXPECT_TRUE(colour == 0 || colour == c.colour) << "(" << px << ", " << py << ")";
        labelPixels += colour == c.colour;
      }
    }
    EXPECT_GT(labelPixels, 0);
    EXPECT_EQ(countLitOutside(screen, {areaAround(320, 240, expected), textCells(14, 40, 2)}), 0);

    EXPECT_EQ(screen.foregroundColour(), 15);
    EXPECT_EQ(screen.cursorRow(), 15);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST(DrawBodyMarker, LabelSitsInTheRowAboveTheNearestCell) {
  struct Case {
    float x, y;
    int row, column;
  };
  const Case cases[] = {
      {0, 0, 14, 40},        // pixel (320, 240): 240/16 = 15 exactly, so the row above is 14
      {-3, 9, 13, 40},       // pixel (323, 231): 40.375 + 0.5 -> 40; 14.4375 + 0.5 -> 14, minus 1
      {-4, -7, 14, 41},      // pixel (324, 247): 40.5 + 0.5 -> 41; 15.4375 + 0.5 -> 15, minus 1
      {4.5f, 8.5f, 14, 40},  // pixel (316, 232): 39.5 + 0.5 -> 40; 14.5 + 0.5 -> 15, minus 1
      {0, -8, 15, 40},       // pixel (320, 248): 15.5 + 0.5 -> 16, minus 1
      {180, 0, 14, 18},      // east point of the horizon: pixel (140, 240)
      {-180, 0, 14, 63},     // west point: pixel (500, 240)
      {0, 180, 3, 40},       // north point: pixel (320, 60)
      {0, -180, 25, 40},     // south point: pixel (320, 420)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offsets " << c.x << ", " << c.y);
    Screen screen;
    drawBodyMarker(screen, c.x, c.y, BodyCode::JUPITER, 12, "Ju");
    EXPECT_EQ(textRun(screen, c.row, c.column, 2), "Ju");
    EXPECT_EQ(screen.cursorRow(), c.row + 1);
  }
}

TEST(DrawBodyMarker, OuterSeedsFillADiscCutByAnEarlierLineOfItsColour) {
  Screen screen;
  screen.drawLine(317, 240, 323, 240, 12);  // through the centre seed and the left and right seeds
  drawBodyMarker(screen, 0, 0, BodyCode::JUPITER, 12, "Ju");
  const Picture expected = testing::paint(PLANET_DISC, 12);
  EXPECT_EQ(renderAround(screen, 320, 240, expected), expected);
}

TEST(DrawBodyMarker, VenusInFrontOfTheSunCoversDiscAndLabel) {
  Screen screen;
  drawBodyMarker(screen, 0, 0, BodyCode::SUN, 15, "So");
  ASSERT_EQ(textRun(screen, 14, 40, 2), "So");
  drawBodyMarker(screen, -2, 1, BodyCode::VENUS, 13, "Ve");  // pixel (322, 239)
  const Picture expected = {
      "....fffff....",
      "..fffffffff..",
      ".ffffffdddff.",
      ".fffffdddddf.",
      "fffffdddddddf",
      "fffffdddddddf",
      "fffffdddddddf",
      "ffffffdddddff",
      "fffffffdddfff",
      ".fffffffffff.",
      ".fffffffffff.",
      "..fffffffff..",
      "....fffff....",
  };
  EXPECT_EQ(renderAround(screen, 320, 240, expected), expected);
  EXPECT_EQ(textRun(screen, 14, 40, 2), "Ve");
  for (int py = 208; py <= 223; ++py) {
    for (int px = 312; px <= 327; ++px) EXPECT_NE(screen.pixel(px, py), 15) << "(" << px << ", " << py << ")";
  }
}

TEST(DrawBodyMarker, LabelBlanksStarsInItsCells) {
  Screen screen;
  // A bright star at pixel (316, 215), inside the label cells of a body at the zenith.
  drawSkySymbol(screen, 4, 25, SymbolKind::CLASS_3);
  ASSERT_EQ(screen.pixel(316, 215), 11);
  drawBodyMarker(screen, 0, 0, BodyCode::PLUTO, 1, "Pl");
  for (int py = 208; py <= 223; ++py) {
    for (int px = 312; px <= 327; ++px) EXPECT_NE(screen.pixel(px, py), 11) << "(" << px << ", " << py << ")";
  }
}

TEST(DrawBodyMarker, UnknownCodeDrawsNothing) {
  Screen screen;
  screen.setColour(9);
  drawBodyMarker(screen, 0, 0, static_cast<BodyCode>(6), 12, "Xx");  // a code between the Sun and Mars
  EXPECT_EQ(countLitOutside(screen, {}), 0);
  EXPECT_EQ(screen.foregroundColour(), 15);
}

// The equator's markers stand every 5 degrees of right ascension, at the pixel nearest to each chart point
// at or above the horizon.
struct EquatorPoint {
  float rightAscension;
  bool visible;
  float px, py;
};

std::vector<EquatorPoint> equatorPoints(float localSiderealTime, float latitude, float year) {
  std::vector<EquatorPoint> points;
  for (int ra = 0; ra <= 365; ra += 5) {
    const ChartPoint p = projectToChart(localSiderealTime, latitude, static_cast<float>(ra), 0, year);
    const ScreenPixel pixel = symbolPixel(p.x, p.y);
    points.push_back({static_cast<float>(ra), p.altitude >= 0, pixel.x, pixel.y});
  }
  return points;
}

// The expected picture: a grey ring at every visible point and, with lines, a line from each visible point
// back to the visible point 5 degrees before it (the run from 5 to 365 degrees closes the ring, so the pair
// 0-5 is not needed).
void drawExpectedEquator(Screen& screen, const std::vector<EquatorPoint>& points, bool lines) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].visible) continue;
    screen.drawCircle(points[i].px, points[i].py, 1, 7);
    if (lines && i >= 2 && points[i - 1].visible) {
      screen.drawLine(points[i].px, points[i].py, points[i - 1].px, points[i - 1].py, 7);
    }
  }
}

TEST(DrawEquator, MarkersAtTheVisiblePointsJoinedOnlyWhenLinesAreOn) {
  struct Case {
    float localSiderealTime, latitude;
    int visibleMarkers;  // of the 74 points 0, 5, ..., 365
  };
  const Case cases[] = {
      {0, 47.5f, 38},        // starts above the horizon, hidden from 90 to 265 degrees, comes back
      {12, 47.5f, 36},       // starts below the horizon: 90 to 265 degrees visible
      {6.3f, 47.5f, 37},     // 5 to 180 degrees, and 365 (the point at 5 again) after 360 is hidden
      {17.25f, -33.9f, 36},  // southern observer: 170 to 345 degrees
      {3, 90, 74},           // at the pole the equator is the horizon itself
  };
  for (const Case& c : cases) {
    const std::vector<EquatorPoint> points = equatorPoints(c.localSiderealTime, c.latitude, 1996);
    int visible = 0;
    for (const EquatorPoint& p : points) visible += p.visible;
    for (bool lines : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "LST " << c.localSiderealTime << ", latitude " << c.latitude
                                        << (lines ? ", lines on" : ", lines off"));
      EXPECT_EQ(visible, c.visibleMarkers);
      Screen screen;
      drawEquator(screen, equatorChartPoints(c.localSiderealTime, c.latitude, 1996), lines);
      Screen expected;
      drawExpectedEquator(expected, points, lines);
      int differing = 0;
      for (int y = 0; y < Screen::HEIGHT; ++y) {
        for (int x = 0; x < Screen::WIDTH; ++x) differing += screen.pixel(x, y) != expected.pixel(x, y);
      }
      EXPECT_EQ(differing, 0);
      EXPECT_EQ(screen.foregroundColour(), 15);
    }
  }
}

TEST(DrawEquator, MeridianPointAndBrokenRun) {
  // LST 0 at 47.5 degrees north: right ascension 0 culminates 42.5 degrees high, 95 units south of the
  // centre; the points from 90 to 265 degrees are below the horizon.
  Screen off;
  drawEquator(off, equatorChartPoints(0, 47.5f, 1996), false);
  EXPECT_EQ(testing::renderWindow(off, 318, 333, 5, 5), (Picture{".....", "..7..", ".7.7.", "..7..", "....."}));

  Screen on;
  drawEquator(on, equatorChartPoints(0, 47.5f, 1996), true);
  EXPECT_EQ(on.pixel(320, 335), 7);  // a line passes through the meridian marker

  // No chord across the sky joins the last point before the gap (85 degrees, east) to the first after it
  // (270 degrees, west): the chart centre stays dark.
  const std::vector<EquatorPoint> points = equatorPoints(0, 47.5f, 1996);
  ASSERT_TRUE(points[17].visible);   // 85 degrees
  ASSERT_FALSE(points[18].visible);  // 90 degrees
  ASSERT_FALSE(points[53].visible);  // 265 degrees
  ASSERT_TRUE(points[54].visible);   // 270 degrees
  const int midX = static_cast<int>((points[17].px + points[54].px) / 2);
  const int midY = static_cast<int>((points[17].py + points[54].py) / 2);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) EXPECT_EQ(on.pixel(midX + dx, midY + dy), 0);
  }
}

}  // namespace
}  // namespace qv
