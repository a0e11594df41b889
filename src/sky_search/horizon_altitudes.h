#pragma once
// The altitudes every search of the sky measures against (the Naval Observatory's conventions): where a
// body's upper limb touches the horizon of an observer at sea level, and where the Sun's centre stands at
// the ends of the twilights. Degrees, of the body's centre as the observer sees it, without refraction.
#include "precise_sky/solar_body.h"

namespace qv {

inline constexpr double STANDARD_REFRACTION = 34.0 / 60;  // the refraction at the horizon of the tables

// The Sun's centre at the ends of civil, nautical and astronomical twilight.
inline constexpr double CIVIL_TWILIGHT_ALTITUDE = -6;
inline constexpr double NAUTICAL_TWILIGHT_ALTITUDE = -12;
inline constexpr double ASTRONOMICAL_TWILIGHT_ALTITUDE = -18;

// A body's semidiameter at a distance (au), degrees: the Sun's and the Moon's mean ones; a planet is a
// point.
double semidiameter(SolarBody body, double distance);

// The altitude of the centre at which the upper limb touches the horizon: the refraction and the
// semidiameter below it.
double risingAltitude(SolarBody body, double distance);

}  // namespace qv
