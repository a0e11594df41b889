// The Moon's phases: the quarters as the moments its apparent longitude leads the Sun's by a multiple of 90
// degrees, and its state at any moment.
#include <algorithm>
#include <cmath>

#include "almanac/almanac.h"
#include "precise_sky/moment_search.h"
#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_constants.h"
#include "precise_sky/precise_time.h"
#include "precise_sky/precise_years.h"
#include "clock/time_units.h"

namespace qv {

namespace {

constexpr double MEAN_ELONGATION_RATE = 360 / MEAN_SYNODIC_MONTH;  // degrees a day
constexpr double QUARTER_ANGLE = 90;                            // degrees between the principal phases
constexpr double TOLERANCE_DAYS = 1.0 / SECONDS_PER_DAY;                // a second
// The elongation grows by 10.8 to 14.5 degrees a day (the Moon's motion less the Sun's): these bounds with
// a margin enclose the moment sought from any moment and the elongation there.
constexpr double SLOWEST_ELONGATION_RATE = 10;
constexpr double FASTEST_ELONGATION_RATE = 15;
constexpr int SECANT_ROUNDS = 8;  // from a day away, four steps reach a second

double elongationAt(double ut) { return moonElongation(preciseMomentOfJulianDate(ut).terrestrial); }

// An angle brought into [-180, 180).
double centred(double degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

// A moment the elongation reaches a target, and how fast it grows there (degrees a day).
struct Reached {
  double moment;
  double rate;
};

// The moment near `guess` at which the elongation reaches `target` (degrees), `rate` being its growth
// about then. The elongation is nearly straight over hours: secant steps from the guess come within a
// second of the moment in a few steps, and the plain search then confirms the crossing within that second;
// should it not, the search runs between the moments the slowest and the fastest rate allow.
Reached momentOfElongation(double target, double guess, double rate) {
  const auto ahead = [target](double ut) { return centred(elongationAt(ut) - target); };
  double before = guess, aheadBefore = ahead(guess);
  double moment = guess - aheadBefore / rate;
  for (int round = 0; round < SECANT_ROUNDS && std::abs(moment - before) > TOLERANCE_DAYS; ++round) {
    const double aheadNow = ahead(moment);
    rate = (aheadNow - aheadBefore) / (moment - before);
    before = moment;
    aheadBefore = aheadNow;
    moment -= aheadNow / rate;
  }
  const double half = 0.45 * TOLERANCE_DAYS;  // a bracket narrower than the tolerance: its two ends only
  if (const auto confirmed = findCrossing(ahead, moment - half, moment + half, TOLERANCE_DAYS)) {
    return {*confirmed, rate};
  }
  const double miss = ahead(moment);
  const double nearer = moment - miss / FASTEST_ELONGATION_RATE, farther = moment - miss / SLOWEST_ELONGATION_RATE;
  return {findCrossing(ahead, std::min(nearer, farther), std::max(nearer, farther), TOLERANCE_DAYS).value_or(moment),
          MEAN_ELONGATION_RATE};
}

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
    const Reached reached = momentOfElongation(target, now + (target - elongation) / rate, rate);
    if (reached.moment >= toUt) break;
    if (reached.moment >= fromUt) quarters.push_back({kindOf(target), reached.moment});
    now = reached.moment;
    rate = reached.rate;
    elongation = std::fmod(target, 360);
  }
  return quarters;
}

MoonState moonStateAt(double ut) {
  if (!preciseSkyCoversMoment(ut)) return {0, 0, 0, MoonPhaseName::NewMoon};
  const PreciseFrame frame = geocentricFrame(preciseMomentOfJulianDate(ut).terrestrial, EarthSeries::Full);
  const SpaceVector sun = apparentGeocentricPosition(frame, SolarBody::Sun);
  const SpaceVector moon = apparentGeocentricPosition(frame, SolarBody::Moon);
  // The phase angle at the Moon between the Sun and the Earth; the lit part of the disc is (1 + cos i) / 2.
  const SpaceVector towardsSun{sun[0] - moon[0], sun[1] - moon[1], sun[2] - moon[2]};
  const double cosPhaseAngle =
      -(towardsSun[0] * moon[0] + towardsSun[1] * moon[1] + towardsSun[2] * moon[2]) /
      (std::hypot(towardsSun[0], towardsSun[1], towardsSun[2]) * std::hypot(moon[0], moon[1], moon[2]));
  const double elongation = elongationAt(ut);
  const double lastNewMoon = momentOfElongation(0, ut - elongation / MEAN_ELONGATION_RATE, MEAN_ELONGATION_RATE).moment;
  const std::vector<MoonQuarter> today = moonQuarters(ut - 0.5, ut + 0.5);
  // Between the principal phases: crescent below 90 degrees from the Sun, gibbous beyond.
  constexpr MoonPhaseName BETWEEN[4] = {MoonPhaseName::WaxingCrescent, MoonPhaseName::WaxingGibbous,
                                        MoonPhaseName::WaningGibbous, MoonPhaseName::WaningCrescent};
  constexpr MoonPhaseName PRINCIPAL[4] = {MoonPhaseName::NewMoon, MoonPhaseName::FirstQuarter,
                                          MoonPhaseName::FullMoon, MoonPhaseName::LastQuarter};
  const MoonPhaseName name = today.empty() ? BETWEEN[static_cast<int>(elongation / QUARTER_ANGLE) % 4]
                                           : PRINCIPAL[static_cast<int>(today.front().kind)];
  // The new Moon found lies within the search's second of the moment; an age is never negative.
  return {(1 + cosPhaseAngle) / 2, std::max(0.0, ut - lastNewMoon), elongation, name};
}

}  // namespace qv
