#pragma once
// The new and full Moons near a node of the Moon's orbit, where an eclipse can happen: chosen from the mean
// lunation, so that the precise search looks only there, and found by the search of the Moon's phases.
#include <vector>

namespace qv {

enum class Syzygy { NewMoon, FullMoon };

// The new (or full) Moons near fromUt to toUt (Julian dates, UT) whose mean lunation brings the Moon near
// enough to a node for an eclipse, each the moment (Julian date, UT, within a second) at which the Moon's
// apparent ecliptic longitude equals the Sun's (or lies opposite it). The mean syzygies lie within a day
// of the true ones, so that the span's ends may differ by that much.
std::vector<double> syzygiesNearNodes(double fromUt, double toUt, Syzygy syzygy);

}  // namespace qv
