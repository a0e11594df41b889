// The precise sky against an independent modern ephemeris (libnova: VSOP87 for the Sun and the planets,
// ELP 2000-82B for the Moon): the places of date seen by the observer for observations across 1900-2100,
// the stars precessed from the catalogue's epoch, and Delta T against the historical record. Both sides
// are fed the same dynamical time, so that the comparison is of the theories and the frames; each table
// prints the worst error it saw.
#include <gtest/gtest.h>
#include <erfa.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "astro/observation.h"
#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_constants.h"

namespace qv {
namespace {

constexpr double J2000 = 2451545.0;
constexpr double CATALOGUE_EPOCH_JD = 2442412.5;  // 1975 January 0.0
// A tenth of a chart pixel is 0.05 degrees: the bodies must lie well within it.
constexpr double BODY_TOLERANCE = 0.03;  // degrees

// A chart pixel is half a degree: at the ends of the years the ephemeris covers, a thousand years from the
// epoch both sides' series were fitted around, the two theories drift apart by up to 0.07 degrees (the
// Sun by 0.03, Saturn most), still below a sixth of a pixel.
constexpr double BODY_TOLERANCE_AT_THE_ENDS = 0.08;  // degrees

struct ObservationCase {
  const char* name;
  ObservationInput input;
  double tolerance = BODY_TOLERANCE;
};

const ObservationCase OBSERVATIONS[] = {
    {"Baden_solar_eclipse_2026", {47.5f, 8.2f, 2026, 8, 12, 18.25f}},
    {"solar_eclipse_1999", {48.5f, 8, 1999, 8, 11, 10.5f}},
    {"Baden_lunar_eclipse_2025", {47.5f, 8.2f, 2025, 9, 7, 18.2f}},
    {"Sydney_1900", {-33.9f, 151.2f, 1900, 1, 15, 3}},
    {"Quito_1950", {-0.2f, -78.5f, 1950, 6, 1, 12}},
    {"Singapore_2075", {1.35f, 103.8f, 2075, 3, 3, 6.5f}},
    {"Reykjavik_1925", {64.1f, -21.9f, 1925, 11, 30, 15.75f}},
    {"Cape_Town_2100", {-33.9f, 18.4f, 2100, 12, 20, 22}},
    // The ends of the ephemeris' years, at the poles and on the date line from either side.
    {"first_day_north_pole_east", {89.9f, 180, 1000, 1, 1, 0}, BODY_TOLERANCE_AT_THE_ENDS},
    {"first_day_south_pole_west", {-89.9f, -180, 1000, 1, 1, 12}, BODY_TOLERANCE_AT_THE_ENDS},
    {"last_day_south_pole_west", {-89.9f, -180, 3000, 12, 31, 23.99f}, BODY_TOLERANCE_AT_THE_ENDS},
    {"last_day_north_pole_east", {89.9f, 180, 3000, 12, 31, 0}, BODY_TOLERANCE_AT_THE_ENDS},
};

double julianDate(const JulianDate& date) { return date.whole + date.fraction; }

ln_equ_posn equatorial(const BodyPlace& place) { return {place.rightAscension, place.declination}; }

// libnova's J2000 equatorial place of a body (0 Sun, 1 Moon, then Mercury to Neptune) at dynamical time.
ln_equ_posn referenceJ2000(int body, double jde) {
  ln_equ_posn q{};
  if (body == 0 || body == 1) {
    ln_lnlat_posn ecliptic{};
    if (body == 0) {
      ln_helio_posn sun{};
      ln_get_solar_geom_coords(jde, &sun);
      ecliptic = {sun.L, sun.B};
    } else {
      ln_get_lunar_ecl_coords(jde, &ecliptic, 0);
    }
    ln_get_equ_from_ecl(&ecliptic, J2000, &q);  // the J2000 ecliptic turned with the obliquity of J2000
    return q;
  }
  switch (body) {
    case 2: ln_get_mercury_equ_coords(jde, &q); break;
    case 3: ln_get_venus_equ_coords(jde, &q); break;
    case 4: ln_get_mars_equ_coords(jde, &q); break;
    case 5: ln_get_jupiter_equ_coords(jde, &q); break;
    case 6: ln_get_saturn_equ_coords(jde, &q); break;
    case 7: ln_get_uranus_equ_coords(jde, &q); break;
    case 8: ln_get_neptune_equ_coords(jde, &q); break;
  }
  return q;
}

constexpr int BODY_COUNT = 9;
const char* const BODY_NAMES[BODY_COUNT] = {"Sun", "Moon", "Mercury", "Venus", "Mars",
                                            "Jupiter", "Saturn", "Uranus", "Neptune"};
const int PLANET_OF_BODY[BODY_COUNT] = {-1, -1, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE};

BodyPlace preciseBody(const PreciseBodies& bodies, int body) {
  if (body == 0) return bodies.sun;
  if (body == 1) return bodies.moon;
  return bodies.planets[PLANET_OF_BODY[body]];
}

// libnova's place of date as the observer sees it: precessed from J2000, shifted by the parallax of the
// body's distance.
ln_equ_posn referenceSeenFrom(const ObservationInput& input, const PreciseMoment& moment, int body,
                              double distance) {
  const double jde = julianDate(moment.terrestrial);
  ln_equ_posn j2000 = referenceJ2000(body, jde);
  ln_equ_posn ofDate{};
  ln_get_equ_prec2(&j2000, J2000, jde, &ofDate);
  ln_lnlat_posn observer{input.longitude, input.latitude};
  ln_equ_posn parallax{};
  ln_get_parallax(&ofDate, distance, &observer, 0, julianDate(moment.universal), &parallax);
  return {ofDate.ra + parallax.ra, ofDate.dec + parallax.dec};
}

class PreciseBodiesAgainstLibnova : public testing::TestWithParam<ObservationCase> {};

TEST_P(PreciseBodiesAgainstLibnova, SunMoonAndPlanetsAsSeenByTheObserver) {
  const ObservationInput input = GetParam().input;
  const PreciseFrame frame = preciseFrame(completeObservation(input));
  const PreciseBodies bodies = computePreciseBodies(frame);
  double worst = 0;
  for (int body = 0; body < BODY_COUNT; ++body) {
    const BodyPlace place = preciseBody(bodies, body);
    ln_equ_posn reference = referenceSeenFrom(input, frame.moment, body, place.distance);
    ln_equ_posn ours = equatorial(place);
    const double error = ln_get_angular_separation(&ours, &reference);
    EXPECT_LT(error, GetParam().tolerance) << BODY_NAMES[body];
    worst = std::max(worst, error);
  }
  std::printf("%s: worst body %.4f degrees\n", GetParam().name, worst);
}

TEST_P(PreciseBodiesAgainstLibnova, TheMoonsDistanceAndTheParallaxItMakes) {
  const ObservationInput input = GetParam().input;
  const PreciseFrame frame = preciseFrame(completeObservation(input));
  const PreciseBodies bodies = computePreciseBodies(frame);
  const double referenceKm = ln_get_lunar_earth_dist(julianDate(frame.moment.terrestrial));
  EXPECT_NEAR(bodies.geocentricMoon.distance * 149597870.7, referenceKm, 30);
  // Up to a degree between the Moon seen from the Earth's centre and from the observer: as libnova's
  // parallax makes it, to a fraction of the tolerance.
  ln_equ_posn geocentric = equatorial(bodies.geocentricMoon), topocentric = equatorial(bodies.moon);
  ln_lnlat_posn observer{input.longitude, input.latitude};
  ln_equ_posn shift{};
  ln_get_parallax(&geocentric, bodies.geocentricMoon.distance, &observer, 0, julianDate(frame.moment.universal),
                  &shift);
  ln_equ_posn shifted{geocentric.ra + shift.ra, geocentric.dec + shift.dec};
  EXPECT_LT(ln_get_angular_separation(&topocentric, &shifted), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Observations, PreciseBodiesAgainstLibnova, testing::ValuesIn(OBSERVATIONS),
                         [](const testing::TestParamInfo<ObservationCase>& info) { return std::string(info.param.name); });

// Stars of the catalogue (1975 places) carried to dates across the ephemeris' years, against the older
// IAU 1976 precession (Lieske's, here from ERFA), an independent theory of the same motion; within
// 1900-2100 against libnova's precession too, whose formula drifts by some 0.05 degrees over ten centuries.
struct CatalogueStar {
  double rightAscension, declination;  // degrees, 1975
};
const CatalogueStar STARS[] = {{37.2, 89.2}, {101.1, -16.7}, {279.0, 38.8}, {213.7, 19.3}, {95.9, -52.7}, {0.5, 0.1}};

// The mean place of date by the IAU 1976 precession.
ln_equ_posn lieskePlace(const CatalogueStar& star, double jde) {
  double fromCatalogue[3][3], toDate[3][3], catalogue[3], j2000[3], ofDate[3];
  eraPmat76(CATALOGUE_EPOCH_JD, 0, fromCatalogue);
  eraPmat76(jde, 0, toDate);
  eraS2c(star.rightAscension / PRECISE_DEGREES_PER_RADIAN, star.declination / PRECISE_DEGREES_PER_RADIAN, catalogue);
  eraTrxp(fromCatalogue, catalogue, j2000);
  eraRxp(toDate, j2000, ofDate);
  double theta = 0, phi = 0;
  eraC2s(ofDate, &theta, &phi);
  return {eraAnp(theta) * PRECISE_DEGREES_PER_RADIAN, phi * PRECISE_DEGREES_PER_RADIAN};
}

TEST(PreciseStars, PrecessedFromTheCatalogueEpochAsARigorousPrecessionDoes) {
  struct Year {
    float year;
    bool libnovaHolds;
  };
  const Year years[] = {{1000, false}, {1500, false}, {1900, true}, {2026, true}, {2100, true}, {2500, false},
                        {3000, false}};
  // Nutation and aberration, which the mean place leaves out, stay below 0.011 degrees.
  constexpr double MEAN_PLACE_TOLERANCE = 0.015;
  double worst = 0;
  for (const Year& y : years) {
    const PreciseFrame frame = preciseFrame(completeObservation({47.5f, 8.2f, y.year, 3, 21, 0}));
    const double jde = julianDate(frame.moment.terrestrial);
    for (const CatalogueStar& star : STARS) {
      ln_equ_posn ours = equatorial(catalogueToDate(frame, star.rightAscension, star.declination));
      ln_equ_posn lieske = lieskePlace(star, jde);
      const double error = ln_get_angular_separation(&ours, &lieske);
      EXPECT_LT(error, MEAN_PLACE_TOLERANCE) << y.year << " " << star.rightAscension;
      worst = std::max(worst, error);
      if (!y.libnovaHolds) continue;
      ln_equ_posn catalogue{star.rightAscension, star.declination}, reference{};
      ln_get_equ_prec2(&catalogue, CATALOGUE_EPOCH_JD, jde, &reference);
      EXPECT_LT(ln_get_angular_separation(&ours, &reference), MEAN_PLACE_TOLERANCE) << y.year;
    }
  }
  std::printf("stars: worst %.4f degrees\n", worst);
}

// Delta T against the values of the historical record (seconds) and, within the table of leap seconds,
// exactly TAI - UTC + 32.184 s.
TEST(PreciseTime, DeltaTFollowsTheRecordAndTheLeapSeconds) {
  struct Case {
    ObservationInput input;
    double seconds;
    double tolerance;
  };
  const Case cases[] = {
      {{0, 0, 1000, 6, 1, 0}, 1574, 60}, {{0, 0, 1700, 6, 1, 0}, 9, 3}, {{0, 0, 1900, 1, 1, 0}, -2.7, 1},
      {{0, 0, 1950, 1, 1, 0}, 29.1, 1},  {{0, 0, 1980, 1, 1, 0}, 19 + 32.184, 0},
      {{0, 0, 2017, 1, 1, 0}, 37 + 32.184, 0}, {{0, 0, 2026, 8, 12, 18}, 37 + 32.184, 0},
      // Beyond the leap seconds, the extrapolation of Espenak and Meeus as NASA tabulates it.
      {{0, 0, 2050, 1, 1, 0}, 93, 1}, {{0, 0, 2100, 1, 1, 0}, 203, 1}, {{0, 0, 2500, 1, 1, 0}, 1460, 2},
      {{0, 0, 3000, 12, 31, 0}, 4443, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(deltaTSeconds(c.input), c.seconds, c.tolerance) << c.input.year;
}

}  // namespace
}  // namespace qv
