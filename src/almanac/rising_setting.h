#pragma once
// Rising, transit and setting on a track already sampled: a year of days asks one track per body instead
// of one a day.
#include "almanac/almanac.h"
#include "almanac/body_track.h"

namespace qv {

// The events of the track's body within [fromUt, toUt), which the track must cover.
BodyDay bodyDayOnTrack(const BodyTrack& track, AlmanacObserver observer, double fromUt, double toUt);

}  // namespace qv
