#pragma once
// The new and full Moons near a node of the Moon's orbit, where an eclipse can happen: found from the mean
// lunation, so that the precise search looks only there.
#include <vector>

namespace qv {

enum class Syzygy { NewMoon, FullMoon };

// The mean new (or full) Moons from fromUt to toUt (Julian dates, UT) at which the Moon stands near enough
// to a node for an eclipse, each as a Julian date of UT within a day of the true syzygy.
std::vector<double> syzygiesNearNodes(double fromUt, double toUt, Syzygy syzygy);

}  // namespace qv
