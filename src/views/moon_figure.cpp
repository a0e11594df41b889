#include "views/moon_figure.h"

#include "screen/screen.h"
#include "views/chart_geometry.h"
#include "views/eclipse_notices.h"
#include "views/sky_symbols.h"

namespace qv {

namespace {

constexpr int BLACK = 0;
constexpr int LEGEND_LIT = 14;
constexpr int LEGEND_DARK = 8;
constexpr int SEED_OFFSET = 5;

// The phase bands, from new Moon over the waxing figures to full Moon and back over the waning ones.
enum class PhaseBand {
  NEW,
  WAXING_CRESCENT,
  FIRST_QUARTER,
  WAXING_GIBBOUS,
  NEARLY_FULL,
  FULL,
  WANING_GIBBOUS,
  LAST_QUARTER,
  WANING_CRESCENT,
  NONE,  // not a number: no band matches, nothing is drawn
};

// The first band whose range holds p; each boundary belongs to the band of larger magnitude, except
// +-9.9, which still counts as nearly full.
PhaseBand selectPhaseBand(float p) {
  if (p > -1.25 && p < 1.25) return PhaseBand::NEW;
  if (p >= 1.25 && p < 3.75) return PhaseBand::WAXING_CRESCENT;
  if (p >= 3.75 && p < 6.25) return PhaseBand::FIRST_QUARTER;
  if (p >= 6.25 && p < 8.75) return PhaseBand::WAXING_GIBBOUS;
  if (p >= 8.75 && p <= NEARLY_FULL_PHASE) return PhaseBand::NEARLY_FULL;
  if (isFullMoonPhase(p)) return PhaseBand::FULL;
  if (p >= -NEARLY_FULL_PHASE && p <= -8.75) return PhaseBand::NEARLY_FULL;
  if (p > -8.75 && p <= -6.25) return PhaseBand::WANING_GIBBOUS;
  if (p > -6.25 && p <= -3.75) return PhaseBand::LAST_QUARTER;
  if (p > -3.75 && p <= -1.25) return PhaseBand::WANING_CRESCENT;
  return PhaseBand::NONE;
}

// A whole disc of radius R in `colour`, filled from the centre and the four seeds 5 pixels around it.
void drawFilledDisc(Screen& screen, float sx, float sy, float colour) {
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, colour);
  fillDiscFromFiveSeeds(screen, sx, sy, SEED_OFFSET, colour, colour);
}

// Crescent: the part of the disc at (sx, sy) outside a second disc shifted by `shift`, lit from the seed
// 5 pixels to the far side; both outlines are then blackened so only the lit area remains.
void drawCrescent(Screen& screen, float sx, float sy, float lit, int shift) {
  const int side = shift < 0 ? 1 : -1;
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, lit);
  screen.drawCircle(sx + shift, sy, MOON_FIGURE_RADIUS, lit);
  screen.floodFill(sx + side * SEED_OFFSET, sy, lit, lit);
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, BLACK);
  screen.drawCircle(sx + shift, sy, MOON_FIGURE_RADIUS, BLACK);
}

// Quarter and gibbous: the disc cut by the vertical terminator line at sx + lineShift, lit from
// sx + seedShift; outline and terminator are then blackened.
void drawCutDisc(Screen& screen, float sx, float sy, float lit, int lineShift, int seedShift) {
  const float lineX = sx + lineShift;
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, lit);
  screen.drawLine(lineX, sy + MOON_FIGURE_RADIUS, lineX, sy - MOON_FIGURE_RADIUS, lit);
  screen.floodFill(sx + seedShift, sy, lit, lit);
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, BLACK);
  screen.drawLine(lineX, sy + MOON_FIGURE_RADIUS, lineX, sy - MOON_FIGURE_RADIUS, BLACK);
}

void drawNearlyFull(Screen& screen, float sx, float sy, float lit) {
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, lit);
  screen.floodFill(sx, sy, lit, lit);
}

// The figure of every band but the full one. Waxing figures are lit on the right (screen x growing),
// waning ones on the left.
void drawPartialPhase(Screen& screen, PhaseBand band, float sx, float sy, float lit) {
  switch (band) {
    case PhaseBand::WAXING_CRESCENT: drawCrescent(screen, sx, sy, lit, -4); break;
    case PhaseBand::FIRST_QUARTER: drawCutDisc(screen, sx, sy, lit, 0, 2); break;
    case PhaseBand::WAXING_GIBBOUS: drawCutDisc(screen, sx, sy, lit, -3, 0); break;
    case PhaseBand::NEARLY_FULL: drawNearlyFull(screen, sx, sy, lit); break;
    case PhaseBand::WANING_GIBBOUS: drawCutDisc(screen, sx, sy, lit, 3, 0); break;
    case PhaseBand::LAST_QUARTER: drawCutDisc(screen, sx, sy, lit, 0, -2); break;
    case PhaseBand::WANING_CRESCENT: drawCrescent(screen, sx, sy, lit, 4); break;
    default: break;
  }
}

// New Moon: a ring in the lit colour filled with the dark colour.
void drawNewMoon(Screen& screen, float sx, float sy, float dark, float lit, bool allSeeds) {
  screen.drawCircle(sx, sy, MOON_FIGURE_RADIUS, lit);
  if (allSeeds) {
    fillDiscFromFiveSeeds(screen, sx, sy, SEED_OFFSET, dark, lit);
  } else {
    screen.floodFill(sx, sy, dark, lit);
  }
}

// Full Moon in the sky: in the shadow the notice and a disc in the eclipse colour, otherwise the notice
// area is wiped and the disc is lit.
void drawFullSkyMoon(Screen& screen, float sx, float sy, float distance, EclipseState state, float lit,
                     float partial, float total, const EclipseNoticeWords& notice) {
  if (state == EclipseState::NONE) {
    blankLunarEclipseNotice(screen, notice);
    drawFilledDisc(screen, sx, sy, lit);
    return;
  }
  printLunarEclipseNotice(screen, distance, notice);
  drawFilledDisc(screen, sx, sy, state == EclipseState::TOTAL ? total : partial);
}

}  // namespace

void drawSkyMoon(Screen& screen, float x, float y, float phase, LunarEclipseJudgement eclipse, float dark,
                 float lit, float partial, float total, const EclipseNoticeWords& notice) {
  const auto [sx, sy] = markerPixel(x, y);
  const PhaseBand band = selectPhaseBand(phase);
  if (band == PhaseBand::NEW) {
    drawNewMoon(screen, sx, sy, dark, lit, true);
  } else if (band == PhaseBand::FULL) {
    drawFullSkyMoon(screen, sx, sy, eclipse.distance, eclipse.state, lit, partial, total, notice);
  } else {
    drawPartialPhase(screen, band, sx, sy, lit);
  }
}

void drawLegendMoon(Screen& screen, float x, float y, float phase) {
  const auto [sx, sy] = markerPixel(x, y);
  const PhaseBand band = selectPhaseBand(phase);
  if (band == PhaseBand::NEW) {
    drawNewMoon(screen, sx, sy, LEGEND_DARK, LEGEND_LIT, false);
  } else if (band == PhaseBand::FULL) {
    drawNearlyFull(screen, sx, sy, LEGEND_LIT);
  } else {
    drawPartialPhase(screen, band, sx, sy, LEGEND_LIT);
  }
}

}  // namespace qv
