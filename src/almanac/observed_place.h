#pragma once
// A body of a track as an observer at sea level sees it: altitude, hour angle and distance, the observer
// turned with the Earth (the Moon's parallax thus included), no refraction.
#include "almanac/almanac.h"
#include "almanac/body_track.h"

namespace qv {

// The observer's place on the Earth and the directions of the sky at it, formed once.
struct Station {
  SpaceVector terrestrial;  // from the Earth's centre, au, Earth's axes
  double sinLongitude;      // east positive
  double cosLongitude;
  double sinLatitude;
  double cosLatitude;
};

Station stationOf(AlmanacObserver observer);

struct ObservedPlace {
  double altitude;       // degrees, of the centre
  double hourAngle;      // degrees, (-180, 180], west of the meridian positive
  double sineHourAngle;  // its sine: turns positive at the upper transit
  double distance;       // au, from the observer
};

ObservedPlace observedPlace(const BodyTrack& track, const Station& station, double ut);

// The altitude of the centre at which the upper limb touches the horizon: 34' of refraction and the
// semidiameter below it (the Sun's and the Moon's; a planet is a point), degrees.
double risingAltitude(SolarBody body, double distance);

}  // namespace qv
