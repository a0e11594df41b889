// A picture of every sky symbol, body marker and Moon figure, saved enlarged into the test output folder
// for looking at, and the equator over the horizon circle with and without its joining lines.
#include <filesystem>

#include <gtest/gtest.h>

#include "screen/screen.h"
#include "support/headless.h"
#include "views/moon_figure.h"
#include "views/sky_symbols.h"

namespace qv {
namespace {

// Chart offsets of a screen pixel.
float offsetX(int px) { return static_cast<float>(320 - px); }
float offsetY(int py) { return static_cast<float>(240 - py); }

TEST(ViewsPanel, SavesAllSymbolsMarkersAndMoonFigures) {
  Screen screen;
  // Star classes 0..3 and the equator marker, then a run of ecliptic dots.
  const float kinds[] = {SymbolKind::CLASS_0, SymbolKind::CLASS_1, SymbolKind::CLASS_2, SymbolKind::CLASS_3,
                         SymbolKind::EQUATOR_MARKER};
  for (int i = 0; i < 5; ++i) {
    float x = offsetX(80 + 20 * i);
    float y = offsetY(40);
    drawSkySymbol(screen, x, y, kinds[i]);
  }
  for (int px = 200; px <= 260; px += 4) {
    float x = offsetX(px);
    float y = offsetY(40);
    drawSkySymbol(screen, x, y, SymbolKind::ECLIPTIC_DOT);
  }
  // The bodies in the colours the solar-system drawing gives them; Venus over the Sun at the end.
  struct Body {
    float code, colour;
  };
  const Body bodies[] = {{BodyCode::SUN, 15},    {BodyCode::MERCURY, 12}, {BodyCode::VENUS, 13},
                         {BodyCode::MARS, 13},   {BodyCode::JUPITER, 12}, {BodyCode::SATURN, 12},
                         {BodyCode::URANUS, 6},  {BodyCode::NEPTUNE, 6},  {BodyCode::PLUTO, 1}};
  for (int i = 0; i < 9; ++i) {
    drawBodyMarker(screen, offsetX(80 + 48 * i), offsetY(104), bodies[i].code, bodies[i].colour);
  }
  drawBodyMarker(screen, offsetX(560), offsetY(104), BodyCode::SUN, 15);
  drawBodyMarker(screen, offsetX(563), offsetY(102), BodyCode::VENUS, 13);
  // The sky figure through a whole lunation, new Moon to new Moon.
  const float phases[] = {0, 2.5f, 5, 7.5f, 9.5f, 10, -9.5f, -7.5f, -5, -2.5f};
  for (int i = 0; i < 10; ++i) {
    drawSkyMoon(screen, offsetX(80 + 32 * i), offsetY(168), 300, 300, phases[i], 8, 14, 7, 6);
  }
  // Full Moons in the Earth's shadow: partial, total, and total during a solar eclipse (dark grey).
  drawSkyMoon(screen, offsetX(80), offsetY(216), offsetX(80) + 1.5f, offsetY(216), 10, 8, 14, 7, 6);
  drawSkyMoon(screen, offsetX(112), offsetY(216), offsetX(112), offsetY(216) + 0.4f, 10, 8, 14, 7, 8);
  drawSkyMoon(screen, offsetX(144), offsetY(216), offsetX(144), offsetY(216) + 0.4f, -10, 8, 14, 7, 6);
  // The legend column of the information panel.
  const float legendPhases[] = {10, -7.5f, -5, -2.5f, 1, 2.5f, 5, 7.5f};
  for (int i = 0; i < 8; ++i) drawLegendMoon(screen, 304, static_cast<float>(24 - 16 * i), legendPhases[i]);

  const std::string path = headless::savePng(screen, "views_panel.png", 4);
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(screen.pixel(144, 216), 6);  // the last eclipse disc: total, brown
}

TEST(ViewsPanel, SavesTheEquatorWithAndWithoutLines) {
  for (float lines : {0.0f, 1.0f}) {
    Screen screen;
    screen.drawCircle(320, 240, 180, 7);
    drawEquator(screen, 6.3f, 47.5f, 1996, lines);
    const std::string path = headless::savePng(screen, lines != 0 ? "equator_lines.png" : "equator_markers.png", 2);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
  }
}

}  // namespace
}  // namespace qv
