#include "sky_search/moon_phase_search.h"

#include <algorithm>
#include <cmath>

#include "clock/time_units.h"
#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_time.h"

namespace qv {

namespace {

constexpr double TOLERANCE_DAYS = daysOfSeconds(1);  // a second
// The elongation grows by 10.8 to 14.5 degrees a day (the Moon's motion less the Sun's): these bounds with
// a margin enclose the moment sought from any moment and the elongation there.
constexpr double SLOWEST_ELONGATION_RATE = 10;
constexpr double FASTEST_ELONGATION_RATE = 15;
constexpr int SECANT_ROUNDS = 8;  // from a day away, four steps reach a second

// An angle brought into [-180, 180).
double centred(double degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

}  // namespace

double elongationAt(double ut) { return moonElongation(preciseMomentOfJulianDate(ut).terrestrial); }

// The elongation is nearly straight over hours: secant steps from the guess come within a second of the
// moment in a few steps, and the plain search then confirms the crossing within that second; should it
// not, the search runs between the moments the slowest and the fastest rate allow.
ElongationReached momentOfElongation(double target, double guessUt, double rate) {
  const auto ahead = [target](double ut) { return centred(elongationAt(ut) - target); };
  double before = guessUt, aheadBefore = ahead(guessUt);
  double moment = guessUt - aheadBefore / rate;
  for (int round = 0; round < SECANT_ROUNDS && std::abs(moment - before) > TOLERANCE_DAYS; ++round) {
    const double aheadNow = ahead(moment);
    rate = (aheadNow - aheadBefore) / (moment - before);
    before = moment;
    aheadBefore = aheadNow;
    moment -= aheadNow / rate;
  }
  const double half = 0.45 * TOLERANCE_DAYS;  // a bracket narrower than the tolerance: its two ends only
  if (const SearchResult confirmed = findCrossing(ahead, moment - half, moment + half, TOLERANCE_DAYS);
      confirmed.found()) {
    return {confirmed, rate};
  }
  const double miss = ahead(moment);
  const double nearer = moment - miss / FASTEST_ELONGATION_RATE, farther = moment - miss / SLOWEST_ELONGATION_RATE;
  return {findCrossing(ahead, std::min(nearer, farther), std::max(nearer, farther), TOLERANCE_DAYS),
          MEAN_ELONGATION_RATE};
}

}  // namespace qv
