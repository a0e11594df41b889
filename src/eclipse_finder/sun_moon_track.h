#pragma once
// The Sun and the Moon from the Earth's centre over a day or so, sampled from the precise sky at a handful
// of moments and interpolated between them (the searches' body tracks), so that the searches for contacts
// and minima ask the ephemeris only those few times.
#include "sky_search/body_track.h"

namespace qv {

// Samples over a track of a day: the Moon's path needs five for a few metres, the Sun's, far smoother, three
// for a few kilometres at its distance (a hundredth of an arc second). The Sun's samples are carried on from
// one evaluation of the Earth's ephemeris at the centre.
inline constexpr int MOON_NODES = 5;
inline constexpr int SUN_NODES = 3;

struct SunMoonTrack {
  double centre = 0;     // Julian date, UT
  double halfWidth = 0;  // days
  BodyTrack sun;         // km, celestial intermediate axes of the centre's date
  BodyTrack moon;        // km, the same axes
};

// The paths from centre - halfWidth to centre + halfWidth (UT). The axes are those of the centre's date
// throughout: precession and nutation turn them by a tenth of an arc second in a day, the same for the Sun,
// the Moon and the observer, whom the Earth rotation angle turns on them.
SunMoonTrack sunMoonTrack(double centreUt, double halfWidth);

// The Sun and the Moon from the Earth's centre, km, the track's axes.
struct SunMoonAt {
  SpaceVector sun;
  SpaceVector moon;
};
SunMoonAt sunMoonAt(const SunMoonTrack& track, double ut);

}  // namespace qv
