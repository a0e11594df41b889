// A picture of every sky symbol, body marker and Moon figure side by side, and the equator over the
// horizon circle with and without its joining lines: each saved enlarged into the test output folder for
// looking at, and checked for what it must show.
#include <gtest/gtest.h>

#include <string>

#include "astro/solar_system_sky.h"
#include "screen/screen.h"
#include "support/headless.h"
#include "views/moon_figure.h"
#include "views/pixel_window.h"
#include "views/sky_symbols.h"

namespace qv {
namespace {

using testing::drawJudgedSkyMoon;
using testing::renderAround;
using testing::textRun;

// Chart offsets of a screen pixel.
float offsetX(int px) { return static_cast<float>(320 - px); }
float offsetY(int py) { return static_cast<float>(240 - py); }

struct Body {
  BodyCode code;
  int colour;
  const char* label;
};

// The bodies in the colours the solar-system drawing gives them.
constexpr Body BODIES[] = {{BodyCode::SUN, 15, "So"},    {BodyCode::MERCURY, 12, "Me"}, {BodyCode::VENUS, 13, "Ve"},
                           {BodyCode::MARS, 13, "Ma"},   {BodyCode::JUPITER, 12, "Ju"}, {BodyCode::SATURN, 12, "Sa"},
                           {BodyCode::URANUS, 6, "Ur"},  {BodyCode::NEPTUNE, 6, "Ne"},  {BodyCode::PLUTO, 1, "Pl"}};

// The sky figure through a whole lunation, new Moon to new Moon, at pixels (80 + 32 i, 168).
constexpr float LUNATION[] = {0, 2.5f, 5, 7.5f, 9.5f, 10, -9.5f, -7.5f, -5, -2.5f};

void drawPanel(Screen& screen) {
  // Star classes 0..3 and the equator marker at (80 + 20 i, 40), then ecliptic dots from 200 to 260.
  const SymbolKind kinds[] = {SymbolKind::CLASS_0, SymbolKind::CLASS_1, SymbolKind::CLASS_2, SymbolKind::CLASS_3,
                              SymbolKind::EQUATOR_MARKER};
  for (int i = 0; i < 5; ++i) drawSkySymbol(screen, offsetX(80 + 20 * i), offsetY(40), kinds[i]);
  for (int px = 200; px <= 260; px += 4) drawSkySymbol(screen, offsetX(px), offsetY(40), ECLIPTIC_DOT);
  // The bodies at (80 + 48 i, 104); Venus over the Sun at the end.
  for (int i = 0; i < 9; ++i) drawBodyMarker(screen, offsetX(80 + 48 * i), offsetY(104), BODIES[i].code, BODIES[i].colour, BODIES[i].label);
  drawBodyMarker(screen, offsetX(560), offsetY(104), BodyCode::SUN, 15, "So");
  drawBodyMarker(screen, offsetX(563), offsetY(102), BodyCode::VENUS, 13, "Ve");
  for (int i = 0; i < 10; ++i) drawJudgedSkyMoon(screen, offsetX(80 + 32 * i), offsetY(168), 300, 300, LUNATION[i], 8, 14, 7, 6);
  // Full Moons in the Earth's shadow: partial, total during a solar eclipse (dark grey), total.
  drawJudgedSkyMoon(screen, offsetX(80), offsetY(216), offsetX(80) + 1.5f, offsetY(216), 10, 8, 14, 7, 6);
  drawJudgedSkyMoon(screen, offsetX(112), offsetY(216), offsetX(112), offsetY(216) + 0.4f, 10, 8, 14, 7, 8);
  drawJudgedSkyMoon(screen, offsetX(144), offsetY(216), offsetX(144), offsetY(216) + 0.4f, -10, 8, 14, 7, 6);
  // The legend column of the information panel at pixel x 16, y 216 down to 328.
  const float legendPhases[] = {10, -7.5f, -5, -2.5f, 1, 2.5f, 5, 7.5f};
  for (int i = 0; i < 8; ++i) drawLegendMoon(screen, 304, static_cast<float>(24 - 16 * i), legendPhases[i]);
}

TEST(ViewsPanel, ShowsEverySymbolMarkerAndMoonFigure) {
  Screen screen;
  drawPanel(screen);
  ASSERT_FALSE(headless::savePng(screen, "views_panel.png", 4).empty());

  // Each star class in its colour at its pixel; the equator marker is a grey ring with a dark centre.
  EXPECT_EQ(screen.pixel(80, 40), 15);
  EXPECT_EQ(screen.pixel(100, 40), 14);
  EXPECT_EQ(screen.pixel(120, 40), 10);
  EXPECT_EQ(screen.pixel(122, 40), 10);  // the arm of the cross
  EXPECT_EQ(screen.pixel(140, 40), 11);
  EXPECT_EQ(screen.pixel(160, 40), 0);
  EXPECT_EQ(screen.pixel(160, 39), 7);
  // Ecliptic dots: single white pixels 4 apart.
  for (int px = 200; px <= 260; px += 4) {
    EXPECT_EQ(screen.pixel(px, 40), 15) << px;
    EXPECT_EQ(screen.pixel(px + 2, 40), 0) << px;
  }

  // Every body: a disc of its colour and its label in the text row above (row 6), centred on the disc.
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(BODIES[i].label);
    const int px = 80 + 48 * i;
    EXPECT_EQ(screen.pixel(px, 104), BODIES[i].colour);
    EXPECT_EQ(screen.pixel(px - 2, 104), BODIES[i].colour);
    EXPECT_EQ(textRun(screen, 6, (px + 4) / 8, 2), BODIES[i].label);
  }
  // Venus drawn last lies on top of the Sun.
  EXPECT_EQ(screen.pixel(563, 102), 13);
  EXPECT_EQ(screen.pixel(556, 108), 15);

  // The lunation: dark new Moons in a lit ring, waxing figures lit on the right, waning ones on the left,
  // full and nearly full Moons lit all over.
  for (int i : {0}) {
    const int px = 80 + 32 * i;
    EXPECT_EQ(screen.pixel(px, 168), 8);
    EXPECT_EQ(screen.pixel(px, 162), 14);
  }
  for (int i : {1, 2}) {  // waxing crescent and first quarter
    const int px = 80 + 32 * i;
    EXPECT_EQ(screen.pixel(px + 4, 168), 14) << i;
    EXPECT_EQ(screen.pixel(px - 4, 168), 0) << i;
  }
  for (int i : {8, 9}) {  // last quarter and waning crescent
    const int px = 80 + 32 * i;
    EXPECT_EQ(screen.pixel(px - 4, 168), 14) << i;
    EXPECT_EQ(screen.pixel(px + 4, 168), 0) << i;
  }
  for (int i : {4, 5, 6}) {  // nearly full, full, nearly full
    const int px = 80 + 32 * i;
    EXPECT_EQ(screen.pixel(px - 4, 168), 14) << i;
    EXPECT_EQ(screen.pixel(px, 168), 14) << i;
    EXPECT_EQ(screen.pixel(px + 4, 168), 14) << i;
  }

  // The eclipsed full Moons: partial light grey, total dark grey in a solar eclipse, total brown; the last
  // one leaves the lunar eclipse notice with its distance from the shadow centre.
  EXPECT_EQ(screen.pixel(80, 216), 7);
  EXPECT_EQ(screen.pixel(112, 216), 8);
  EXPECT_EQ(screen.pixel(144, 216), 6);
  EXPECT_EQ(headless::readTextRow(screen, 26), " Mondfinsternis");
  EXPECT_EQ(headless::readTextRow(screen, 27), " Abstand Mond-Erdschatten:0.400\xF8");

  // The legend column: yellow figures on x 16; the new Moon (phase 1) dark grey inside.
  EXPECT_EQ(screen.pixel(16, 216), 14);  // full
  EXPECT_EQ(screen.pixel(16, 280), 8);   // new
  EXPECT_EQ(screen.pixel(16, 274), 14);  // its ring
}

TEST(ViewsPanel, TheEquatorWithLinesAddsOnlyGreyLinesBetweenTheSameMarkers) {
  const std::vector<ChartPoint> equator = equatorChartPoints(6.3f, 47.5f, 1996);
  Screen markers;
  Screen lines;
  for (Screen* screen : {&markers, &lines}) screen->drawCircle(320, 240, 180, 7);
  drawEquator(markers, equator, false);
  drawEquator(lines, equator, true);
  ASSERT_FALSE(headless::savePng(markers, "equator_markers.png", 2).empty());
  ASSERT_FALSE(headless::savePng(lines, "equator_lines.png", 2).empty());

  int onlyWithLines = 0;
  for (int y = 0; y < Screen::HEIGHT; ++y) {
    for (int x = 0; x < Screen::WIDTH; ++x) {
      const int withoutLines = markers.pixel(x, y);
      const int withLines = lines.pixel(x, y);
      if (withoutLines != 0) {
        EXPECT_EQ(withLines, withoutLines) << x << ", " << y;  // every marker stays
      }
      if (withoutLines == 0 && withLines != 0) {
        EXPECT_EQ(withLines, 7) << x << ", " << y;
        ++onlyWithLines;
      }
    }
  }
  EXPECT_GT(onlyWithLines, 100);  // the arc of lines from 5 to 180 degrees
  // A marker above the horizon: the grey ring around a dark centre.
  for (const ChartPoint& point : equator) {
    if (point.altitude < 0) continue;
    const ScreenPixel pixel = symbolPixel(point.x, point.y);
    const int px = static_cast<int>(pixel.x);
    const int py = static_cast<int>(pixel.y);
    EXPECT_EQ(markers.pixel(px, py - 1), 7);
    EXPECT_EQ(markers.pixel(px - 1, py), 7);
  }
}

}  // namespace
}  // namespace qv
