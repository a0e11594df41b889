#pragma once
// The two eclipse notices below the chart, rows 26 and 27: the solar eclipse with the Sun-Moon distance
// and the lunar eclipse with the distance of the Moon from the centre of the Earth's shadow. Where no
// eclipse is under way, each wipes its area with black full blocks.

#include "views/chart_words.h"

namespace qv {

class Screen;

// The solar eclipse title on row 26 and the Sun-Moon distance (degrees) with its label on row 27.
void printSolarEclipseNotice(Screen& screen, float sunMoonDistance, const EclipseNoticeWords& words);
// Row 26 from column 1 to two cells past the title, and row 27 from column 1 to the degree sign, in black
// blocks (as wide as the notice's words); the colour goes back to white.
void blankSolarEclipseNotice(Screen& screen, const EclipseNoticeWords& words);

// The lunar eclipse title on row 26 and the distance from the shadow centre with its label on row 27, in
// the current foreground colour.
void printLunarEclipseNotice(Screen& screen, float distance, const EclipseNoticeWords& words);
// Row 26 from column 2 to two cells past the title, and row 27 from column 1 to the degree sign, in black
// blocks; the colour goes back to white.
void blankLunarEclipseNotice(Screen& screen, const EclipseNoticeWords& words);

}  // namespace qv
