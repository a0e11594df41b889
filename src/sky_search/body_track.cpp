#include "sky_search/body_track.h"

#include <algorithm>
#include <cmath>

#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_time.h"
#include "precise_sky/turning_earth.h"

namespace qv {

namespace {

// Days the almanac's tracks reach beyond each end of their interval: its searches sample a step (up to
// three hours) beyond either end, and a series is not asked far outside its segment.
constexpr double TRACK_MARGIN = 0.25;
constexpr double PI = 3.141592653589793;

// Where the body's frame finds the Earth: the Sun's direction is the Earth's, so from the full series; the
// planets' hardly depend on the Earth's few arcseconds; the Moon's not at all.
EarthSeries earthFor(SolarBody body) {
  if (body == SolarBody::Sun) return EarthSeries::Full;
  return body == SolarBody::Moon ? EarthSeries::Omitted : EarthSeries::Barycentric;
}

// The zero x_k in [-1, 1] of T_n, k = 0 .. n-1.
double nodeAt(int k, int nodes) { return std::cos(PI * (k + 0.5) / nodes); }

}  // namespace

TrackSampling trackSampling(SolarBody body) {
  // The Moon turns 13 degrees a day, Mercury's and Venus' directions fastest of the planets near the Earth,
  // the Sun and the outer planets at most a degree a day: about as many samples a day as a cubic through
  // samples half a day (the Moon), one day (Mercury, Venus) and two days apart needs, for a few hundredths
  // of an arc second (the Moon's seven over three and a half days: about ten metres).
  if (body == SolarBody::Moon) return {7, 3.5};
  if (body == SolarBody::Mercury || body == SolarBody::Venus) return {5, 5};
  return {5, 10};
}

SpaceVector intermediatePosition(SolarBody body, double ut) {
  const PreciseFrame frame = geocentricFrame(preciseMomentOfJulianDate(ut).terrestrial, earthFor(body));
  return intermediateOf(apparentGeocentricPosition(frame, body), equationOfOrigins(frame));
}

BodyTrack::BodyTrack(SolarBody body, double fromUt, double toUt)
    : BodyTrack(body, fromUt - TRACK_MARGIN, toUt + TRACK_MARGIN, trackSampling(body),
                [body](double ut) { return intermediatePosition(body, ut); }) {
  fromUt_ = fromUt;
  toUt_ = toUt;
}

BodyTrack::BodyTrack(SolarBody body, double fromUt, double toUt, TrackSampling sampling, const Sampler& sample)
    : body_(body), fromUt_(fromUt), toUt_(toUt), nodes_(sampling.nodes) {
  firstUt_ = fromUt;
  const double span = toUt - fromUt;
  // As few segments as the longest allows (a span of just that length, rounded up by a last bit, is one).
  constexpr double ROUNDING = 1e-12;
  segments_ = std::max(1, static_cast<int>(std::ceil(span / sampling.segmentDays - ROUNDING)));
  segmentDays_ = span / segments_;
  coefficients_.assign(static_cast<std::size_t>(segments_) * 3 * nodes_, 0);
  std::vector<SpaceVector> samples(nodes_);
  for (int segment = 0; segment < segments_; ++segment) {
    const double middle = firstUt_ + (segment + 0.5) * segmentDays_;
    for (int k = 0; k < nodes_; ++k) samples[k] = sample(middle + segmentDays_ / 2 * nodeAt(k, nodes_));
    // c_j = 2/n sum_k f(x_k) T_j(x_k), with T_j(x_k) = cos(pi j (k + 1/2) / n).
    double* c = &coefficients_[static_cast<std::size_t>(segment) * 3 * nodes_];
    for (int axis = 0; axis < 3; ++axis)
      for (int j = 0; j < nodes_; ++j) {
        double sum = 0;
        for (int k = 0; k < nodes_; ++k) sum += samples[k][axis] * std::cos(PI * j * (k + 0.5) / nodes_);
        c[axis * nodes_ + j] = 2.0 * sum / nodes_;
      }
  }
}

SpaceVector BodyTrack::positionAt(double ut) const {
  const double offset = (ut - firstUt_) / segmentDays_;
  const int segment = static_cast<int>(std::clamp(std::floor(offset), 0.0, static_cast<double>(segments_ - 1)));
  const double x = 2 * (offset - segment) - 1;
  const double* c = &coefficients_[static_cast<std::size_t>(segment) * 3 * nodes_];
  // Clenshaw's recurrence for sum_j c_j T_j(x) - c_0 / 2 on each axis.
  SpaceVector position{};
  for (int axis = 0; axis < 3; ++axis) {
    const double* a = c + axis * nodes_;
    double b1 = 0, b2 = 0;
    for (int j = nodes_ - 1; j >= 1; --j) {
      const double b0 = 2 * x * b1 - b2 + a[j];
      b2 = b1;
      b1 = b0;
    }
    position[axis] = x * b1 - b2 + a[0] / 2;
  }
  return position;
}

}  // namespace qv
