// The eclipse notices of the precise sky at the real times: a solar eclipse while the observer sees the
// discs of the Sun and the Moon overlap with the Sun above the horizon (against the same geometry from
// libnova, with libnova's own Delta T), a lunar eclipse while the Moon touches the umbra (against the
// published contacts).
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cstdio>
#include <optional>
#include <string>

#include "astro/observation.h"
#include "precise_sky/precise_chart.h"
#include "precise_sky/precise_constants.h"

namespace qv {
namespace {

constexpr int CONTACT_TOLERANCE_MINUTES = 3;

struct Place {
  float latitude, longitude;
};

struct Day {
  float year, month, day;
};

ObservationInput atMinute(Place place, Day day, int minute) {
  return {place.latitude, place.longitude, day.year, day.month, day.day, static_cast<float>(minute / 60.0)};
}

// libnova's verdict: the Sun above the horizon and the topocentric discs overlapping.
bool referenceSeesSolarEclipse(Place place, Day day, int minute) {
  ln_date date{static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day), minute / 60,
               minute % 60, 0};
  const double ut = ln_get_julian_day(&date);
  const double jde = ln_get_jde(ut);
  ln_lnlat_posn observer{place.longitude, place.latitude};
  ln_equ_posn sun{}, moon{}, shift{};
  ln_get_solar_equ_coords(jde, &sun);
  const double sunDistance = ln_get_earth_solar_dist(jde);
  ln_get_parallax(&sun, sunDistance, &observer, 0, ut, &shift);
  sun.ra += shift.ra;
  sun.dec += shift.dec;
  ln_get_lunar_equ_coords(jde, &moon);
  const double moonKm = ln_get_lunar_earth_dist(jde);
  ln_get_parallax(&moon, moonKm / AU_KM, &observer, 0, ut, &shift);
  moon.ra += shift.ra;
  moon.dec += shift.dec;
  // The observer is up to an Earth radius nearer the Moon than the Earth's centre; a few hundredths of
  // its radius, which the contact times do not feel at minutes.
  const double radii = SUN_RADIUS_AT_1_AU / sunDistance + std::asin(MOON_RADIUS_KM / moonKm) * PRECISE_DEGREES_PER_RADIAN;
  ln_hrz_posn horizon{};
  ln_get_hrz_from_equ(&sun, &observer, ut, &horizon);
  return horizon.alt > 0 && ln_get_angular_separation(&sun, &moon) < radii;
}

bool preciseSeesSolarEclipse(Place place, Day day, int minute) {
  const Observation observation = completeObservation(atMinute(place, day, minute));
  return preciseSolarSystemView(observation, preciseFrame(observation)).solarEclipse;
}

struct Span {
  int first = -1;
  int last = -1;
};

template <typename Verdict>
Span spanOf(int fromMinute, int toMinute, Verdict seen) {
  Span span;
  for (int minute = fromMinute; minute <= toMinute; ++minute) {
    if (!seen(minute)) continue;
    if (span.first < 0) span.first = minute;
    span.last = minute;
  }
  return span;
}

struct SolarCase {
  const char* name;
  Place place;
  Day day;
  int fromMinute, toMinute;  // the search, GMT minutes of the day
};

class PreciseSolarEclipse : public testing::TestWithParam<SolarCase> {};

TEST_P(PreciseSolarEclipse, IsAnnouncedFromFirstContactUntilItEndsOrTheSunSets) {
  const SolarCase& c = GetParam();
  const Span reference = spanOf(c.fromMinute, c.toMinute, [&](int m) { return referenceSeesSolarEclipse(c.place, c.day, m); });
  const Span precise = spanOf(c.fromMinute, c.toMinute, [&](int m) { return preciseSeesSolarEclipse(c.place, c.day, m); });
  ASSERT_GE(reference.first, 0) << "the reference sees no eclipse";
  EXPECT_NEAR(precise.first, reference.first, CONTACT_TOLERANCE_MINUTES);
  EXPECT_NEAR(precise.last, reference.last, CONTACT_TOLERANCE_MINUTES);
  std::printf("%s: precise %d-%d, libnova %d-%d (GMT minutes)\n", c.name, precise.first, precise.last,
              reference.first, reference.last);
}

const SolarCase SOLAR_ECLIPSES[] = {
    // Deep partial, low in the west-north-west, ending at sunset.
    {"Baden_2026_08_12", {47.5f, 8.2f}, {2026, 8, 12}, 16 * 60, 20 * 60},
    // Total, in the path of the Moon's shadow across southern Germany.
    {"Black_Forest_1999_08_11", {48.5f, 8}, {1999, 8, 11}, 8 * 60, 13 * 60},
};

INSTANTIATE_TEST_SUITE_P(Eclipses, PreciseSolarEclipse, testing::ValuesIn(SOLAR_ECLIPSES),
                         [](const testing::TestParamInfo<SolarCase>& info) { return std::string(info.param.name); });

TEST(PreciseSolarEclipse, TheNoticeShowsTheObserversSunMoonDistance) {
  const Observation observation = completeObservation(atMinute({47.5f, 8.2f}, {2026, 8, 12}, 18 * 60 + 15));
  const PreciseFrame frame = preciseFrame(observation);
  const PreciseBodies bodies = computePreciseBodies(frame);
  const SolarSystemView view = preciseSolarSystemView(observation, frame);
  EXPECT_TRUE(view.solarEclipse);
  EXPECT_NEAR(view.sky.positions.sunMoonDistance, separationDegrees(bodies.sun, bodies.moon), 1e-6);
  // Seen from the Earth's centre the two stand much further apart: the notice is the observer's.
  EXPECT_GT(separationDegrees(bodies.geocentricSun, bodies.geocentricMoon) - view.sky.positions.sunMoonDistance, 0.3);
}

// The total lunar eclipse of 7 September 2025 by its published contacts with the umbra (GMT minutes):
// partial from 16:27, total 17:31 to 18:53, partial until 19:56.
TEST(PreciseLunarEclipse, TheMoonInTheUmbraFromContactToContact) {
  const int partialStart = 16 * 60 + 27, totalStart = 17 * 60 + 31, totalEnd = 18 * 60 + 53,
            partialEnd = 19 * 60 + 56;
  const int contacts[] = {partialStart, totalStart, totalEnd, partialEnd};
  for (int minute = 15 * 60 + 30; minute <= 21 * 60; ++minute) {
    bool nearContact = false;
    for (const int contact : contacts) nearContact |= std::abs(minute - contact) <= CONTACT_TOLERANCE_MINUTES;
    if (nearContact) continue;
    const EclipseState expected = minute < partialStart || minute > partialEnd ? EclipseState::NONE
                                  : minute > totalStart && minute < totalEnd   ? EclipseState::TOTAL
                                                                               : EclipseState::PARTIAL;
    const PreciseFrame frame = preciseFrame(completeObservation(atMinute({47.5f, 8.2f}, {2025, 9, 7}, minute)));
    EXPECT_EQ(judgeUmbra(computePreciseBodies(frame)), expected) << minute;
  }
}

// A full Moon that passes north of the shadow is no eclipse, though the model's flat shadow may call it one.
TEST(PreciseLunarEclipse, AFullMoonBesideTheShadowIsNone) {
  const PreciseFrame frame = preciseFrame(completeObservation(atMinute({47.5f, 8.2f}, {2025, 10, 7}, 3 * 60 + 48)));
  const PreciseBodies bodies = computePreciseBodies(frame);
  EXPECT_GT(separationDegrees(bodies.geocentricSun, bodies.geocentricMoon), 175);
  EXPECT_EQ(judgeUmbra(bodies), EclipseState::NONE);
}

// An observation whose time is not a number (odd answers can give one) is drawn without an ecliptic and
// without eclipses, and the computation ends.
TEST(PreciseChart, AnUndefinedMomentGivesNoEclipticAndNoNotice) {
  ObservationInput input = atMinute({47.5f, 8.2f}, {2000, 1, 1}, 0);
  input.gmtHours = std::nanf("");
  const Observation observation = completeObservation(input);
  const SolarSystemView view = preciseSolarSystemView(observation, preciseFrame(observation));
  EXPECT_TRUE(view.sky.ecliptic.empty());
  EXPECT_FALSE(view.solarEclipse);
  EXPECT_EQ(view.lunarEclipse.state, EclipseState::NONE);
}

}  // namespace
}  // namespace qv
