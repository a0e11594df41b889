#pragma once
// A body's path from the Earth's centre over an interval, sampled from the precise sky and interpolated
// between the samples, for every search that asks for a body many times (the risings and twilights of a
// night or a year, the contacts of an eclipse): piecewise Chebyshev series, each segment fitted through its
// own samples at the zeros of the next polynomial, which spreads the error evenly over the segment.
#include <functional>
#include <vector>

#include "precise_sky/solar_body.h"
#include "precise_sky/space_vectors.h"

namespace qv {

// How a track samples its body: the samples of a segment (the series' terms) and the longest segment.
struct TrackSampling {
  int nodes;
  double segmentDays;
};

class BodyTrack {
 public:
  // The position of the body at a moment of UT (Julian date), in any unit, on the axes the searches need.
  using Sampler = std::function<SpaceVector(double ut)>;

  // The body's apparent place from the Earth's centre over [fromUt, toUt] (Julian dates of UT), au, on the
  // celestial intermediate axes of each moment's date (the true equator of date, x towards the CIO): the
  // Earth rotation angle turns an observer on these axes. Sampled as trackSampling(body) says, a quarter of
  // a day beyond either end.
  BodyTrack(SolarBody body, double fromUt, double toUt);

  // The body as `sample` gives it over [fromUt, toUt], sampled as asked (the segments just fill the span).
  BodyTrack(SolarBody body, double fromUt, double toUt, TrackSampling sampling, const Sampler& sample);

  SolarBody body() const { return body_; }
  double fromUt() const { return fromUt_; }
  double toUt() const { return toUt_; }

  // The position at a moment of the interval (a search's samples may reach a little beyond its ends).
  SpaceVector positionAt(double ut) const;

 private:
  SolarBody body_;
  double fromUt_;
  double toUt_;
  double firstUt_;      // where the first segment begins
  double segmentDays_;  // every segment's length
  int nodes_;
  int segments_;
  std::vector<double> coefficients_;  // by segment, then axis, then term
};

// How the almanac's tracks sample each body: about as often as a body's direction turns, so that the
// series stay within a few hundredths of an arc second of the ephemeris.
TrackSampling trackSampling(SolarBody body);

// The body's apparent place from the Earth's centre at a moment of UT, au, on the intermediate axes of date
// (what the almanac's tracks sample).
SpaceVector intermediatePosition(SolarBody body, double ut);

}  // namespace qv
