// Local circumstances against published tables: the contacts of solar eclipses for single places, the
// canon's magnitude, Sun's altitude and central duration at each eclipse's point of greatest eclipse, and
// the canon's durations of the partial and total phases of lunar eclipses.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "canon_rows.h"
#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"
#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/local_eclipses.h"

namespace qv {
namespace {

using canon::dataRows;
using canon::hoursOf;
using canon::monthNumber;

constexpr double MINUTE = 1.0 / 1440;  // days
constexpr double SECONDS_PER_DAY = 86400;
constexpr double NOT_GIVEN = -99;

// The one solar eclipse of a day (UT), seen from a place.
std::optional<LocalSolarEclipse> solarEclipseSeen(int year, int month, int day, EclipseObserver observer) {
  const double midnight = julianDateOf({year, month, day});
  const std::vector<GlobalSolarEclipse> found = findSolarEclipses(midnight - 0.5, midnight + 1.5);
  if (found.size() != 1) return std::nullopt;
  return localSolarEclipse(found.front(), observer);
}

SolarEclipseKind kindOfLetter(char letter) {
  return letter == 'T' ? SolarEclipseKind::Total : letter == 'A' ? SolarEclipseKind::Annular : SolarEclipseKind::Partial;
}

TEST(LocalCircumstances, SolarContactsAgreeWithThePublishedTablesOfPlaces) {
  double worstSeconds = 0, worstAltitude = 0;
  for (const std::string& row : dataRows("local_solar_contacts.txt")) {
    std::istringstream in(row);
    double latitude = 0, longitude = 0;
    std::string date, kind;
    in >> latitude >> longitude >> date >> kind;
    int year = 0, month = 0, day = 0;
    std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day);
    const auto seen = solarEclipseSeen(year, month, day, {latitude, longitude});
    ASSERT_TRUE(seen.has_value()) << row;
    EXPECT_EQ(seen->kindHere, kindOfLetter(kind[0])) << row;
    const std::optional<EclipseContact>* ours[] = {&seen->c1, &seen->c2, &seen->greatest, &seen->c3, &seen->c4};
    for (const auto* contact : ours) {
      std::string clock, altitudeText;
      in >> clock >> altitudeText;
      if (clock == "-") {
        EXPECT_FALSE(contact->has_value()) << row;
        continue;
      }
      ASSERT_TRUE(contact->has_value()) << row;
      const double published = julianDateOf({year, month, day}, hoursOf(clock));
      EXPECT_NEAR((*contact)->moment, published, MINUTE) << row << " at " << clock;
      worstSeconds = std::max(worstSeconds, std::fabs((*contact)->moment - published) * SECONDS_PER_DAY);
      const double altitude = std::stod(altitudeText);
      if (altitude == NOT_GIVEN) continue;
      EXPECT_NEAR((*contact)->place.altitude, altitude, 0.5) << row << " at " << clock;
      worstAltitude = std::max(worstAltitude, std::fabs((*contact)->place.altitude - altitude));
    }
  }
  std::printf("places: worst contact %.0f s, worst altitude %.2f degrees\n", worstSeconds, worstAltitude);
}

// The part above the horizon: an eclipse in progress when the Sun sets ends there for the observer, one in
// progress at sunrise begins there; the Sun's upper limb is on the horizon at that moment.
TEST(LocalCircumstances, AnEclipseAtSunriseOrSunsetIsSeenFromTheHorizonOn) {
  struct Case {
    const char* what;
    int year, month, day;
    EclipseObserver observer;
    bool rises, sets;
  };
  const Case cases[] = {
      {"Pacific 2023, sets during the eclipse", 2023, 4, 20, {4.6622, 170.8101}, false, true},
      {"Madrid 2026, sets during the eclipse", 2026, 8, 12, {40.4168, -3.7038}, false, true},
      {"Toronto 2021, rises annular-eclipsed", 2021, 6, 10, {43.6532, -79.3832}, true, false},
      {"Orlando 2017, all of it in the sky", 2017, 8, 21, {28.553160, -81.364510}, false, false},
  };
  for (const Case& c : cases) {
    const auto seen = solarEclipseSeen(c.year, c.month, c.day, c.observer);
    ASSERT_TRUE(seen.has_value()) << c.what;
    EXPECT_EQ(seen->visible.risesEclipsed, c.rises) << c.what;
    EXPECT_EQ(seen->visible.setsEclipsed, c.sets) << c.what;
    EXPECT_LT(seen->visible.from, seen->visible.to) << c.what;
    EXPECT_NEAR(seen->visible.from, c.rises ? seen->visible.from : seen->c1->moment, 0) << c.what;
    EXPECT_NEAR(seen->visible.to, c.sets ? seen->visible.to : seen->c4->moment, 0) << c.what;
    if (c.rises) {
      EXPECT_LT(seen->c1->place.altitude, -0.8) << c.what;
    }
    if (c.sets) {
      EXPECT_LT(seen->c4->place.altitude, -0.8) << c.what;
    }
  }
}

// At the point of greatest eclipse the canon gives the magnitude, the Sun's altitude (whole degrees) and the
// central duration. The point is given to a tenth of a degree, up to 8 km from the central line, which
// shortens the duration on a narrow path: durations are compared where the path is 100 km wide or more.
// Where the umbra only grazes the Earth (a total or annular eclipse without a central line), the point lies
// on the edge of the Earth and sees a partial eclipse: the canon's magnitude there is the discs' ratio.
TEST(LocalCircumstances, AtEachPointOfGreatestEclipseTheCanonsMagnitudeAltitudeAndDurationHold) {
  double worstMagnitude = 0, worstAltitude = 0, worstDuration = 0;
  int central = 0;
  for (const std::string& row : dataRows("canon_solar_1901_2100.txt")) {
    std::istringstream in(row);
    int year = 0, day = 0, altitude = 0;
    std::string month, td, type, width, duration;
    double deltaT = 0, gamma = 0, magnitude = 0, latitude = 0, longitude = 0;
    in >> year >> month >> day >> td >> deltaT >> type >> gamma >> magnitude >> latitude >> longitude >> altitude >> width >> duration;
    const double greatest = julianDateOf({year, monthNumber(month), day}, hoursOf(td)) - deltaT / SECONDS_PER_DAY;
    const std::vector<GlobalSolarEclipse> found = findSolarEclipses(greatest - 0.5, greatest + 0.5);
    ASSERT_EQ(found.size(), 1u) << row;
    const auto seen = localSolarEclipse(found.front(), {latitude, longitude});
    ASSERT_TRUE(seen.has_value()) << row;
    EXPECT_NEAR(seen->greatest->place.altitude, altitude, 1.0) << row;
    worstAltitude = std::max(worstAltitude, std::fabs(seen->greatest->place.altitude - altitude));
    const bool grazing = type[0] != 'P' && duration == "-";
    if (grazing) continue;
    EXPECT_NEAR(seen->magnitude, magnitude, 0.01) << row;
    worstMagnitude = std::max(worstMagnitude, std::fabs(seen->magnitude - magnitude));
    if (duration != "-" && std::stoi(width) >= 100) {
      int minutes = 0, seconds = 0;
      std::sscanf(duration.c_str(), "%dm%ds", &minutes, &seconds);
      EXPECT_NEAR(seen->centralMinutes * 60, minutes * 60 + seconds, 2.0) << row;
      worstDuration = std::max(worstDuration, std::fabs(seen->centralMinutes * 60 - (minutes * 60 + seconds)));
      ++central;
    }
  }
  std::printf("points of greatest eclipse: worst magnitude %.4f, altitude %.2f degrees, central duration %.1f s "
              "(%d central)\n",
              worstMagnitude, worstAltitude, worstDuration, central);
}

// The contacts of a lunar eclipse with the umbra: the canon gives the semi-durations of the partial and the
// total phase in whole minutes.
TEST(LocalCircumstances, LunarUmbralContactsSpanTheCanonsDurations) {
  constexpr double GRAZING_DEPTH = 0.05;
  double worst = 0;
  int compared = 0;
  for (const std::string& row : dataRows("canon_lunar_1901_2100.txt")) {
    std::istringstream in(row);
    int year = 0, day = 0;
    std::string month, ut, type, partial, total;
    double gamma = 0, penumbral = 0, umbral = 0;
    in >> year >> month >> day >> ut >> type >> gamma >> penumbral >> umbral >> partial >> total;
    const double greatest = julianDateOf({year, monthNumber(month), day}, hoursOf(ut));
    const std::vector<GlobalLunarEclipse> found = findLunarEclipses(greatest - 0.5, greatest + 0.5);
    ASSERT_EQ(found.size(), 1u) << row;
    // The contacts are the same for every observer on the night side: seen from the first of four places
    // round the equator that has the Moon up.
    std::optional<LocalLunarEclipse> seen;
    for (const double longitude : {0.0, 90.0, 180.0, -90.0})
      if (!seen) seen = localLunarEclipse(found.front(), {0, longitude});
    ASSERT_TRUE(seen.has_value()) << row;
    // A phase that barely happens (the umbral magnitude within 0.05 of its threshold) lasts minutes more or
    // less for a difference of the canon's last decimal: its duration is not compared.
    const auto checkPhase = [&](const std::optional<EclipseContact>& begin, const std::optional<EclipseContact>& end,
                                const std::string& semiDuration, double depth) {
      EXPECT_EQ(begin.has_value(), semiDuration != "-") << row;
      if (!begin || semiDuration == "-" || !end || depth < GRAZING_DEPTH) return;
      ++compared;
      const double ours = (end->moment - begin->moment) / 2 / MINUTE;
      EXPECT_NEAR(ours, std::stod(semiDuration), 1.0) << row;
      worst = std::max(worst, std::fabs(ours - std::stod(semiDuration)));
    };
    checkPhase(seen->u1, seen->u4, partial, umbral);
    checkPhase(seen->u2, seen->u3, total, umbral - 1);
  }
  std::printf("lunar phases: worst semi-duration %.2f min (%d phases compared)\n", worst, compared);
}

TEST(LocalCircumstances, TheCoveredFractionOfTheSunsDiscIsTheLensOfTheTwoDiscs) {
  struct Case {
    double sun, moon, separation, fraction;
  };
  const Case cases[] = {
      {1.0, 1.0, 2.5, 0.0},                                              // apart
      {1.0, 1.05, 0.02, 1.0},                                            // total: the Moon covers all
      {1.0, 0.9, 0.05, 0.81},                                            // annular: the Moon's area over the Sun's
      {1.0, 1.0, 1.0, (2 * M_PI / 3 - std::sqrt(3.0) / 2) / M_PI},       // equal discs through each other's centre
      {1.0, 1.0, 0.0, 1.0},                                              // equal discs on each other
  };
  for (const Case& c : cases) EXPECT_NEAR(obscuredFraction(c.sun, c.moon, c.separation), c.fraction, 1e-12);
}

}  // namespace
}  // namespace qv
