#pragma once
// A body's apparent place from the Earth's centre over an interval, sampled at even steps of Universal Time
// from the precise sky and interpolated between: the risings, transits and twilights of a night or a year
// ask for the bodies thousands of times, and a cubic through four samples a quarter to a whole day apart
// stays within an arcsecond of the ephemeris.
#include <vector>

#include "precise_sky/precise_bodies.h"

namespace qv {

class BodyTrack {
 public:
  // The body over [fromUt, toUt] (Julian dates of UT).
  BodyTrack(SolarBody body, double fromUt, double toUt);

  SolarBody body() const { return body_; }
  double fromUt() const { return fromUt_; }
  double toUt() const { return toUt_; }

  // The apparent geocentric position at a moment of the interval, au, on the axes of the celestial
  // intermediate system (the true equator of date, x towards the CIO): the Earth rotation angle turns the
  // observer in this system.
  SpaceVector positionAt(double ut) const;

 private:
  SolarBody body_;
  double fromUt_;
  double toUt_;
  double firstSampleUt_;
  double step_;  // days
  std::vector<SpaceVector> samples_;
};

}  // namespace qv
