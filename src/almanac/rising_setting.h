#pragma once
// Rising, transit and setting on a track already sampled: a year of days asks one track per body instead
// of one a day.
#include "almanac/almanac.h"
#include "sky_search/body_track.h"

namespace qv {

// The longest interval the almanac searches at once, days (a year and a day).
inline constexpr double MAXIMUM_INTERVAL_DAYS = 367;

// Whether the almanac answers for the observer over [fromUt, toUt]: both covered, in order, at most
// MAXIMUM_INTERVAL_DAYS long.
bool coversInterval(AlmanacObserver observer, double fromUt, double toUt);

// The events of the track's body within [fromUt, toUt), which the track must cover.
BodyDay bodyDayOnTrack(const BodyTrack& track, AlmanacObserver observer, double fromUt, double toUt);

}  // namespace qv
