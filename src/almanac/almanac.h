#pragma once
// Tonight's and the month's astronomy from the precise sky: rising, transit and setting of the Sun, the
// Moon and the planets, the twilights, the Moon's phase and its quarters, and whether a planet can be seen
// in the dark sky. Moments are Julian dates of Universal Time (the program takes UT1 as its GMT), in double
// precision.
//
// Conventions (the Naval Observatory's): a body rises or sets when its upper limb touches the horizon of an
// observer at sea level, with 34' of refraction, the Sun's and the Moon's semidiameters and the Moon's
// horizontal parallax (a planet is a point); the transit is the upper one, its altitude that of the centre
// as the observer sees it, without refraction; the twilights end and begin where the Sun's centre stands
// 6, 12 and 18 degrees below the horizon (the altitudes of sky_search/horizon_altitudes.h).
#include <optional>
#include <vector>

#include "precise_sky/solar_body.h"
#include "sky_search/crossings.h"
#include "sky_search/horizon_altitudes.h"

namespace qv {

// The observer at sea level.
struct AlmanacObserver {
  double latitude;   // degrees, north positive
  double longitude;  // degrees, east positive
};

// Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune.
using AlmanacBody = SolarBody;

// Whether the almanac answers for an observer: a latitude of -90 to 90 and a finite longitude. Its moments
// must lie in the precise sky's years (preciseSkyCoversMoment). Asked outside them, the functions below
// compute nothing and say so (a day outside the years, no Moon) or answer no events (no quarters, no
// twilight, nothing visible).
bool almanacCovers(AlmanacObserver observer);

// How a body stands to the horizon over an interval.
enum class HorizonState {
  Crosses,      // it rises or sets (or both) within the interval
  AlwaysAbove,  // no rising or setting: above the horizon throughout (midnight Sun, circumpolar)
  AlwaysBelow,  // no rising or setting: below the horizon throughout (polar night)
  OutsideYears, // nothing computed: the interval or the observer lies outside what the almanac covers
};

// The upper transit: the body on the meridian at hour angle 0.
struct Transit {
  double moment;    // Julian date UT
  double altitude;  // degrees, of the centre as the observer sees it (the Moon's parallax included), no refraction
};

// A body's rising, transit and setting within an interval: the first of each, nothing where the interval
// holds none (the Moon skips a rising or a setting about once a month).
struct BodyDay {
  HorizonState state;
  std::optional<double> rise;  // Julian date UT
  std::optional<Transit> transit;
  std::optional<double> set;   // Julian date UT
};

// The events of the body for the observer within [fromUt, toUt) (at most a year and a day); OutsideYears and
// no events where the almanac does not cover the interval or the observer.
BodyDay bodyDay(AlmanacBody body, AlmanacObserver observer, double fromUt, double toUt);

// The noon before the night of a date at a longitude, where no zone is asked: 12h of the place's mean
// time (12:00 GMT less four minutes a degree east), so that the night's evening and morning both fall
// between it and the next noon wherever the place lies.
double meanNoonOf(int year, int month, int day, double longitude);

// One night's twilights, from local noon of the evening to local noon of the morning: each the first
// crossing in that night, nothing where the Sun does not reach the altitude (light nights, midnight Sun,
// polar night).
struct Twilight {
  std::optional<double> sunset, civilEnd, nauticalEnd, astronomicalEnd;        // evening, Julian dates UT
  std::optional<double> astronomicalBegin, nauticalBegin, civilBegin, sunrise;  // morning
};

// The twilights of the night [eveningUt, eveningUt + 1), eveningUt being the noon before it.
Twilight twilightOfNight(AlmanacObserver observer, double eveningUt);

// The Moon's phase by name: a principal phase on the day it happens (its moment within 12 hours of the
// moment asked), otherwise the crescent or gibbous Moon between them.
enum class MoonPhaseName {
  NewMoon,
  WaxingCrescent,
  FirstQuarter,
  WaxingGibbous,
  FullMoon,
  WaningGibbous,
  LastQuarter,
  WaningCrescent
};

struct MoonState {
  double illuminatedFraction;  // 0 (new) to 1 (full), of the disc seen from the Earth's centre
  double ageDays;              // days since the last new Moon
  double elongation;           // the Moon's apparent ecliptic longitude less the Sun's, degrees, [0, 360)
  MoonPhaseName name;
};

// The Moon at a moment; nothing outside the almanac's years.
std::optional<MoonState> moonStateAt(double ut);

enum class QuarterKind { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// A principal phase: the moment the Moon's apparent geocentric ecliptic longitude exceeds the Sun's by 0, 90,
// 180 or 270 degrees.
struct MoonQuarter {
  QuarterKind kind;
  double moment;  // Julian date UT
};

// Every principal phase within [fromUt, toUt), in order.
std::vector<MoonQuarter> moonQuarters(double fromUt, double toUt);

// Whether a planet can be seen in the dark sky of a night: while its centre stands at DARK_SKY_MIN_ALTITUDE
// or higher and the Sun's centre at DARK_SKY_MAX_SUN_ALTITUDE or lower (civil twilight is over).
inline constexpr double DARK_SKY_MIN_ALTITUDE = 10;  // degrees, the planet's centre, no refraction
inline constexpr double DARK_SKY_MAX_SUN_ALTITUDE = CIVIL_TWILIGHT_ALTITUDE;  // the end of civil twilight

// The spans of the night [eveningUt, eveningUt + 1) in which the planet can be seen in the dark sky, in
// order (two where it sets in the evening and rises before dawn); none where it cannot be seen.
struct DarkSkyVisibility {
  std::vector<TimeSpan> spans;
  bool visible() const { return !spans.empty(); }
};

DarkSkyVisibility darkSkyVisibility(AlmanacBody planet, AlmanacObserver observer, double eveningUt);

}  // namespace qv
