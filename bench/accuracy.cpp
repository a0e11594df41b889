// How far the chart's Sun, Moon and planets are from a modern ephemeris (libnova: VSOP87 for the Sun and
// the planets, ELP 2000-82B for the Moon, Meeus' theory for Pluto), for dates spread over 1900-2099.
//
// The comparison is made in the frame the chart uses: ecliptic and equinox of the observation date, for the
// stars are precessed to the year while the bodies are computed from elements of the fixed 1975 equinox.
// libnova's positions are referred to J2000; they are precessed to the date (and, for the second set of
// columns, to 1975 January 0.0, the equinox of the elements, which shows what the orbits themselves get
// wrong). Geocentric positions, no aberration or nutation on either side; the program's times are GMT and
// libnova's are dynamical time, converted with libnova's Delta T.
//
// Prints a table and asserts nothing.
#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/calendar.h"
#include "astro/observation.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"

namespace {

constexpr double DEG = M_PI / 180;
constexpr double J2000 = 2451545.0;
constexpr double EPOCH_1975 = 2442412.5;  // 1975 January 0.0, the epoch and equinox of the elements

struct Ecliptic {
  double longitude;
  double latitude;
};

// Mean obliquity of the ecliptic (degrees) at a Julian date.
double meanObliquity(double jd) {
  double t = (jd - J2000) / 36525;
  return 23.4392911111 - 0.0130041667 * t - 1.638889e-7 * t * t + 5.036111e-7 * t * t * t;
}

ln_equ_posn eclipticToEquatorial(Ecliptic e, double obliquity) {
  double l = e.longitude * DEG, b = e.latitude * DEG, eps = obliquity * DEG;
  double ra = std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l));
  double dec = std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l));
  return {std::fmod(ra / DEG + 360, 360), dec / DEG};
}

Ecliptic equatorialToEcliptic(ln_equ_posn q, double obliquity) {
  double a = q.ra * DEG, d = q.dec * DEG, eps = obliquity * DEG;
  double l = std::atan2(std::sin(a) * std::cos(eps) + std::tan(d) * std::sin(eps), std::cos(a));
  double b = std::asin(std::sin(d) * std::cos(eps) - std::cos(d) * std::sin(eps) * std::sin(a));
  return {std::fmod(l / DEG + 360, 360), b / DEG};
}

// A J2000 equatorial position on the ecliptic of the mean equinox of `toJd`.
Ecliptic onEclipticOf(ln_equ_posn j2000, double toJd) {
  ln_equ_posn precessed;
  ln_get_equ_prec2(&j2000, J2000, toJd, &precessed);
  return equatorialToEcliptic(precessed, meanObliquity(toJd));
}

constexpr int BODY_COUNT = 10;
const char* const BODY_NAMES[BODY_COUNT] = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                                            "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};
const int PLANET_OF_BODY[BODY_COUNT] = {-1, -1, qv::MERCURY, qv::VENUS, qv::MARS, qv::JUPITER, qv::SATURN,
                                        qv::URANUS, qv::NEPTUNE, qv::PLUTO};

// libnova's geocentric J2000 equatorial position of a body at dynamical time jde.
ln_equ_posn referencePosition(int body, double jde) {
  ln_equ_posn q{};
  switch (body) {
    case 0: {  // geometric Sun, J2000 ecliptic
      ln_helio_posn sun;
      ln_get_solar_geom_coords(jde, &sun);
      return eclipticToEquatorial({sun.L, sun.B}, meanObliquity(J2000));
    }
    case 1: {  // ELP 2000-82B, J2000 ecliptic
      ln_lnlat_posn moon;
      ln_get_lunar_ecl_coords(jde, &moon, 0);
      return eclipticToEquatorial({moon.lng, moon.lat}, meanObliquity(J2000));
    }
    case 2: ln_get_mercury_equ_coords(jde, &q); break;
    case 3: ln_get_venus_equ_coords(jde, &q); break;
    case 4: ln_get_mars_equ_coords(jde, &q); break;
    case 5: ln_get_jupiter_equ_coords(jde, &q); break;
    case 6: ln_get_saturn_equ_coords(jde, &q); break;
    case 7: ln_get_uranus_equ_coords(jde, &q); break;
    case 8: ln_get_neptune_equ_coords(jde, &q); break;
    case 9: ln_get_pluto_equ_coords(jde, &q); break;
  }
  return q;
}

// The program's geocentric ecliptic position of a body for a date and GMT.
Ecliptic programPosition(int body, const qv::Observation& observation) {
  const float days = observation.daysSinceEpoch;
  if (body == 0) {
    return {qv::sunPosition(days, qv::SUN_LONGITUDE_AT_EPOCH, qv::SUN_PERIGEE_LONGITUDE, qv::SUN_ECCENTRICITY).longitude,
            0};
  }
  if (body == 1) {
    qv::MoonPosition moon =
        qv::moonPosition(qv::dayNumber(observation.day, observation.month, observation.year), observation.gmtHours);
    return {moon.longitude, moon.latitude};
  }
  qv::EclipticPosition planet = qv::planetEclipticPosition(days, PLANET_OF_BODY[body]);
  return {planet.longitude, planet.latitude};
}

double angleApart(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d);
}

struct Errors {
  std::vector<double> longitude, latitude, longitude1975, latitude1975, precession;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

int main() {
  ln_date first{1900, 1, 1, 0, 0, 0};
  ln_date last{2099, 12, 31, 0, 0, 0};
  const double start = ln_get_julian_day(&first), end = ln_get_julian_day(&last);
  const int samples = 7305;  // about every ten days, at hours that wander through the day
  Errors errors[BODY_COUNT];

  for (int i = 0; i < samples; ++i) {
    double jd = start + (end - start) * i / (samples - 1);
    jd = std::floor(jd - 0.5) + 0.5 + std::fmod(i * 0.2917, 1.0);  // a date at 0h plus a time of day
    ln_date date;
    ln_get_date(jd, &date);
    qv::ObservationInput answers;
    answers.year = static_cast<float>(date.years);
    answers.month = static_cast<float>(date.months);
    answers.day = static_cast<float>(date.days);
    answers.gmtHours = static_cast<float>(date.hours + date.minutes / 60.0 + date.seconds / 3600);
    const qv::Observation observation = qv::completeObservation(answers);
    const double jde = ln_get_jde(jd);

    for (int body = 0; body < BODY_COUNT; ++body) {
      ln_equ_posn reference = referencePosition(body, jde);
      Ecliptic ofDate = onEclipticOf(reference, jd);
      Ecliptic of1975 = onEclipticOf(reference, EPOCH_1975);
      Ecliptic computed = programPosition(body, observation);
      errors[body].longitude.push_back(angleApart(computed.longitude, ofDate.longitude));
      errors[body].latitude.push_back(std::fabs(computed.latitude - ofDate.latitude));
      errors[body].longitude1975.push_back(angleApart(computed.longitude, of1975.longitude));
      errors[body].latitude1975.push_back(std::fabs(computed.latitude - of1975.latitude));
      errors[body].precession.push_back(angleApart(ofDate.longitude, of1975.longitude));
    }
  }

  std::printf("Error of the chart's positions against libnova, %d dates 1900-2099, degrees\n\n", samples);
  std::printf("| Body    | longitude median | longitude max | latitude median | latitude max "
              "| longitude median, 1975 equinox | longitude max, 1975 equinox | fixed-equinox share of the median |\n");
  std::printf("|---------|-----:|-----:|-----:|-----:|-----:|-----:|-----:|\n");
  for (int body = 0; body < BODY_COUNT; ++body) {
    const Errors& e = errors[body];
    double ofDate = median(e.longitude), of1975 = median(e.longitude1975);
    double share = ofDate > 0 ? std::max(0.0, 1 - of1975 / ofDate) : 0;
    std::printf("| %-7s | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.0f%% |\n", BODY_NAMES[body], ofDate,
                maximum(e.longitude), median(e.latitude), maximum(e.latitude), of1975, maximum(e.longitude1975),
                100 * share);
  }
  std::printf("\nPrecession between 1975 and the date (the shift the fixed equinox leaves out): median %.3f, "
              "max %.3f degrees\n",
              median(errors[0].precession), maximum(errors[0].precession));
  return 0;
}
