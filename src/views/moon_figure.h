#pragma once
// The Moon's figure: a small disc of radius 6 pixels showing the phase (lit on the right while waxing, on
// the left while waning), and for a full Moon the lunar eclipse notice (views/eclipse_notices.h), printed
// exactly when the judgement (astro/eclipses.h) finds the Moon in the shadow.

#include "astro/eclipses.h"
#include "views/chart_words.h"

namespace qv {

class Screen;

constexpr int MOON_FIGURE_RADIUS = 6;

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
