#pragma once
// The Moon's figure: a small disc of radius 6 pixels showing the phase (lit on the right while waxing, on
// the left while waning), and for a full Moon the lunar eclipse notice (views/eclipse_notices.h).

#include "views/eclipse_notices.h"

namespace qv {

class Screen;

constexpr int MOON_FIGURE_RADIUS = 6;

// What the sky Moon at chart offsets (x, y) shows of a lunar eclipse: its distance from the shadow centre
// (shadowX, shadowY) in chart pixels, and the state, which is NONE unless the phase number is in the full
// band. drawSkyMoon prints the lunar eclipse notice exactly when the state is not NONE.
struct LunarEclipseJudgement {
  float distance;
  EclipseState state;
};
LunarEclipseJudgement judgeLunarEclipse(float x, float y, float shadowX, float shadowY, float phase);

// Draws the Moon's phase figure at its chart offsets (x, y). `phase` runs from -10 to 10 (0 new, +-10 full,
// positive while waxing). Colours: `dark` for the unlit new Moon, `lit` for the lit part, `partial` and
// `total` for a full Moon in partial or total eclipse. For a full Moon the judgement `eclipse` decides: in
// the shadow the lunar eclipse notice (`notice`'s words) with the distance is printed on rows 26 and 27,
// otherwise that area is blanked.
void drawSkyMoon(Screen& screen, float x, float y, float phase, LunarEclipseJudgement eclipse, float dark,
                 float lit, float partial, float total, const EclipseNoticeWords& notice);

// Draws the same phase figure for the legend, in yellow (14) on dark grey (8); never prints.
void drawLegendMoon(Screen& screen, float x, float y, float phase);

}  // namespace qv
