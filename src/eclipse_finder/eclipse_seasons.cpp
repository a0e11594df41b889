#include "eclipse_finder/eclipse_seasons.h"

#include <cmath>

#include "clock/time_units.h"
#include "precise_sky/precise_constants.h"
#include "precise_sky/precise_time.h"
#include "sky_search/moon_phase_search.h"

namespace qv {

namespace {

constexpr double FIRST_NEW_MOON = 2451550.09766;  // the mean new Moon of 6 January 2000, JDE (lunation 0)
constexpr double LUNATIONS_PER_CENTURY = 1236.85;
// Meeus: no eclipse where |sin F| of the mean syzygy exceeds 0.36; a margin for the mean values' error.
constexpr double NODE_REACH = 0.37;
constexpr double NEW_MOON_ELONGATION = 0, FULL_MOON_ELONGATION = 180;  // degrees

// The mean syzygy of lunation k (fractional k = 0.5 for the full Moon), JDE, Meeus (1998) 49.1.
double meanSyzygy(double k) {
  const double t = k / LUNATIONS_PER_CENTURY;
  return FIRST_NEW_MOON + MEAN_SYNODIC_MONTH * k + t * t * (0.00015437 + t * (-0.000000150 + t * 0.00000000073));
}

// The Moon's mean argument of latitude at the mean syzygy (degrees), Meeus (1998) 49.6.
double meanArgumentOfLatitude(double k) {
  const double t = k / LUNATIONS_PER_CENTURY;
  return 160.7108 + 390.67050284 * k + t * t * (-0.0016118 + t * (-0.00000227 + t * 0.000000011));
}

}  // namespace

std::vector<double> syzygiesNearNodes(double fromUt, double toUt, Syzygy syzygy) {
  std::vector<double> found;
  const double offset = syzygy == Syzygy::NewMoon ? 0 : 0.5;
  const double elongation = syzygy == Syzygy::NewMoon ? NEW_MOON_ELONGATION : FULL_MOON_ELONGATION;
  const double firstK = std::floor((fromUt - FIRST_NEW_MOON) / MEAN_SYNODIC_MONTH) - 1;
  for (double k = firstK + offset;; k += 1) {
    const double jde = meanSyzygy(k);
    const double ut = jde - preciseMomentOfJulianDate(jde).deltaT / SECONDS_PER_DAY;
    if (ut > toUt) break;
    if (std::fabs(std::sin(meanArgumentOfLatitude(k) / PRECISE_DEGREES_PER_RADIAN)) > NODE_REACH) continue;
    // The true syzygy from the mean one; a search that did not converge (which the smooth elongation never
    // leaves) gives no moment to search an eclipse around.
    const SearchResult trueSyzygy = momentOfElongation(elongation, ut, MEAN_ELONGATION_RATE).result;
    if (trueSyzygy.found()) found.push_back(trueSyzygy.moment);
  }
  return found;
}

}  // namespace qv
