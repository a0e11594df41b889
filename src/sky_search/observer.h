#pragma once
// An observer at sea level on the WGS84 ellipsoid, turned with the Earth by the Earth rotation angle, and a
// body as the observer sees it: altitude, azimuth, hour angle and distance (the Moon's parallax thus
// included), no refraction. Positions are geocentric, au, on the celestial intermediate axes of date.
#include "sky_search/body_track.h"

namespace qv {

// The observer's place on the Earth and the directions of the sky at it, formed once.
struct Station {
  SpaceVector terrestrial;  // from the Earth's centre, au, Earth's axes
  double sinLongitude;      // east positive
  double cosLongitude;
  double sinLatitude;       // geodetic
  double cosLatitude;
};

// The station at a geodetic latitude and a longitude, degrees, north and east positive.
Station stationOf(double latitude, double longitude);

// The station from the Earth's centre at a moment of UT (Julian date), au, intermediate axes.
SpaceVector stationAt(const Station& station, double ut);

struct ObservedPlace {
  double altitude;       // degrees, of the centre
  double hourAngle;      // degrees, (-180, 180], west of the meridian positive
  double sineHourAngle;  // its sine: turns positive at the upper transit
  double distance;       // au, from the observer
  double north;          // the body's direction towards the horizon's north point and its east point (any
  double east;           // length): its azimuth, which few searches need, from these
  // Degrees from north through east, [0, 360).
  double azimuth() const;
};

// A body at a geocentric position (au, intermediate axes) at a moment of UT, as the station sees it.
ObservedPlace observedPlace(const Station& station, const SpaceVector& geocentric, double ut);

// The body of a track (au) at a moment of UT, as the station sees it.
inline ObservedPlace observedPlace(const BodyTrack& track, const Station& station, double ut) {
  return observedPlace(station, track.positionAt(ut), ut);
}

}  // namespace qv
