#pragma once
// The eclipse of one syzygy for the whole Earth, if there is one: its greatest moment, kind, magnitude and
// gamma, from the precise sky's Sun and Moon.
#include <optional>

#include "eclipse_finder/eclipse_finder.h"

namespace qv {

// The solar eclipse of the new Moon within a day of syzygyUt (Julian date, UT), if any.
std::optional<GlobalSolarEclipse> solarEclipseNear(double syzygyUt);

// The lunar eclipse of the full Moon within a day of syzygyUt, if any.
std::optional<GlobalLunarEclipse> lunarEclipseNear(double syzygyUt);

}  // namespace qv
