#include "almanac/body_track.h"

#include <algorithm>
#include <cmath>

#include "precise_sky/precise_time.h"
#include "precise_sky/turning_earth.h"

namespace qv {

namespace {

// Days between samples: the cubic's error grows with the fourth power of the step and of the body's turn
// in that time. The Moon moves 13 degrees a day; Mercury's and Venus' directions turn fastest of the
// planets near the Earth; the Sun and the outer planets move at most a degree a day.
double sampleStep(SolarBody body) {
  if (body == SolarBody::Moon) return 0.5;
  if (body == SolarBody::Mercury || body == SolarBody::Venus) return 1;
  return 2;
}

// Where the body's frame finds the Earth: the Sun's direction is the Earth's, so from the full series; the
// planets' hardly depend on the Earth's few arcseconds; the Moon's not at all.
EarthSeries earthFor(SolarBody body) {
  if (body == SolarBody::Sun) return EarthSeries::Full;
  return body == SolarBody::Moon ? EarthSeries::Omitted : EarthSeries::Barycentric;
}

// The body at a moment of UT on the intermediate axes: the place of date turned by the equation of the
// origins, which moves the right ascension's origin from the equinox to the CIO.
SpaceVector intermediatePosition(SolarBody body, double ut) {
  const PreciseFrame frame = geocentricFrame(preciseMomentOfJulianDate(ut).terrestrial, earthFor(body));
  const SpaceVector ofDate = apparentGeocentricPosition(frame, body);
  const double origins = equationOfOrigins(frame);
  const double c = std::cos(origins), s = std::sin(origins);
  return {c * ofDate[0] - s * ofDate[1], s * ofDate[0] + c * ofDate[1], ofDate[2]};
}

}  // namespace

BodyTrack::BodyTrack(SolarBody body, double fromUt, double toUt)
    : body_(body), fromUt_(fromUt), toUt_(toUt), step_(sampleStep(body)) {
  // One sample before the interval and two after it, so that every moment has two on either side.
  firstSampleUt_ = fromUt - step_;
  const int count = static_cast<int>(std::ceil((toUt - fromUt) / step_)) + 4;
  samples_.reserve(count);
  for (int i = 0; i < count; ++i) samples_.push_back(intermediatePosition(body, firstSampleUt_ + i * step_));
}

SpaceVector BodyTrack::positionAt(double ut) const {
  // Lagrange's cubic through the samples i-1, i, i+1, i+2 around the moment, u its place between i and i+1.
  const double offset = (ut - firstSampleUt_) / step_;
  const double last = static_cast<double>(samples_.size()) - 3;
  const int i = static_cast<int>(std::clamp(std::floor(offset), 1.0, last));
  const double u = offset - i;
  const double weights[4] = {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                             -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
  SpaceVector position{};
  for (int k = 0; k < 4; ++k)
    for (int axis = 0; axis < 3; ++axis) position[axis] += weights[k] * samples_[i - 1 + k][axis];
  return position;
}

}  // namespace qv
