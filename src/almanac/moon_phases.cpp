// The Moon's phases: the quarters as the moments its apparent longitude leads the Sun's by a multiple of 90
// degrees, and its state at any moment.
#include <algorithm>
#include <cmath>

#include "almanac/almanac.h"
#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_time.h"
#include "precise_sky/precise_years.h"
#include "sky_search/moon_phase_search.h"

namespace qv {

namespace {

constexpr double QUARTER_ANGLE = 90;  // degrees between the principal phases

QuarterKind kindOf(double target) {
  return static_cast<QuarterKind>(static_cast<int>(std::lround(target / QUARTER_ANGLE)) % 4);
}

}  // namespace

std::vector<MoonQuarter> moonQuarters(double fromUt, double toUt) {
  std::vector<MoonQuarter> quarters;
  if (!preciseSkyCoversMoment(fromUt) || !preciseSkyCoversMoment(toUt)) return quarters;
  double now = fromUt, rate = MEAN_ELONGATION_RATE;
  double elongation = elongationAt(fromUt);
  while (now < toUt) {
    // The next quarter as far ahead as the rate of the last one carries the elongation.
    const double target = QUARTER_ANGLE * std::floor(elongation / QUARTER_ANGLE + 1);
    const ElongationReached reached = momentOfElongation(target, now + (target - elongation) / rate, rate);
    // A search that did not converge (which a smooth elongation never leaves) lists no quarter but moves
    // on from its last estimate.
    const double moment = reached.result.moment;
    if (moment >= toUt) break;
    if (reached.result.found() && moment >= fromUt) quarters.push_back({kindOf(target), moment});
    now = moment;
    rate = reached.rate;
    elongation = std::fmod(target, 360);
  }
  return quarters;
}

std::optional<MoonState> moonStateAt(double ut) {
  if (!preciseSkyCoversMoment(ut)) return std::nullopt;
  const PreciseFrame frame = geocentricFrame(preciseMomentOfJulianDate(ut).terrestrial, EarthSeries::Full);
  const SpaceVector sun = apparentGeocentricPosition(frame, SolarBody::Sun);
  const SpaceVector moon = apparentGeocentricPosition(frame, SolarBody::Moon);
  // The phase angle at the Moon between the Sun and the Earth; the lit part of the disc is (1 + cos i) / 2.
  const SpaceVector towardsSun = difference(sun, moon);
  const double cosPhaseAngle = -dot(towardsSun, moon) / (length(towardsSun) * length(moon));
  const double elongation = elongationAt(ut);
  const SearchResult lastNewMoon =
      momentOfElongation(0, ut - elongation / MEAN_ELONGATION_RATE, MEAN_ELONGATION_RATE).result;
  const std::vector<MoonQuarter> today = moonQuarters(ut - 0.5, ut + 0.5);
  // Between the principal phases: crescent below 90 degrees from the Sun, gibbous beyond.
  constexpr MoonPhaseName BETWEEN[4] = {MoonPhaseName::WaxingCrescent, MoonPhaseName::WaxingGibbous,
                                        MoonPhaseName::WaningGibbous, MoonPhaseName::WaningCrescent};
  constexpr MoonPhaseName PRINCIPAL[4] = {MoonPhaseName::NewMoon, MoonPhaseName::FirstQuarter,
                                          MoonPhaseName::FullMoon, MoonPhaseName::LastQuarter};
  const MoonPhaseName name = today.empty() ? BETWEEN[static_cast<int>(elongation / QUARTER_ANGLE) % 4]
                                           : PRINCIPAL[static_cast<int>(today.front().kind)];
  // The age from the new Moon found, or from the elongation at the mean rate should the search not
  // converge; the new Moon found lies within the search's second of the moment, and an age is never
  // negative.
  const double age = lastNewMoon.found() ? ut - lastNewMoon.moment : elongation / MEAN_ELONGATION_RATE;
  return MoonState{(1 + cosPhaseAngle) / 2, std::max(0.0, age), elongation, name};
}

}  // namespace qv
