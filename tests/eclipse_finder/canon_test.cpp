// Every solar and lunar eclipse of 1901-2100 against the Five Millennium Canon (Espenak and Meeus): each
// found, none beside, the same kind (the canon's hybrid eclipses are all found hybrid), the greatest moment
// within a minute, gamma and the magnitudes to the canon's last decimals.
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

namespace qv {
namespace {

using canon::dataRows;
using canon::hoursOf;
using canon::monthNumber;

constexpr double MINUTE = 1.0 / 1440;  // days
constexpr double SECONDS_PER_DAY = 86400;

struct CanonSolar {
  double greatest;  // UT
  char kind;        // P, A, T, H
  double gamma, magnitude;
};

std::vector<CanonSolar> canonSolar() {
  std::vector<CanonSolar> eclipses;
  for (const std::string& row : dataRows("canon_solar_1901_2100.txt")) {
    std::istringstream in(row);
    int year = 0, day = 0;
    std::string month, td, type;
    double deltaT = 0, gamma = 0, magnitude = 0;
    in >> year >> month >> day >> td >> deltaT >> type >> gamma >> magnitude;
    // The canon gives dynamical time; Universal Time is Delta T earlier.
    const double greatest = julianDateOf({year, monthNumber(month), day}, hoursOf(td)) - deltaT / SECONDS_PER_DAY;
    eclipses.push_back({greatest, type[0], gamma, magnitude});
  }
  return eclipses;
}

struct CanonLunar {
  double greatest;  // UT
  char kind;        // N, P, T
  double gamma, penumbral, umbral;
};

std::vector<CanonLunar> canonLunar() {
  std::vector<CanonLunar> eclipses;
  for (const std::string& row : dataRows("canon_lunar_1901_2100.txt")) {
    std::istringstream in(row);
    int year = 0, day = 0;
    std::string month, ut, type;
    double gamma = 0, penumbral = 0, umbral = 0;
    in >> year >> month >> day >> ut >> type >> gamma >> penumbral >> umbral;
    eclipses.push_back({julianDateOf({year, monthNumber(month), day}, hoursOf(ut + ":00")), type[0], gamma, penumbral, umbral});
  }
  return eclipses;
}

char letterOf(SolarEclipseKind kind) {
  switch (kind) {
    case SolarEclipseKind::Partial: return 'P';
    case SolarEclipseKind::Annular: return 'A';
    case SolarEclipseKind::Total: return 'T';
    case SolarEclipseKind::Hybrid: return 'H';
  }
  return '?';
}

char letterOf(LunarEclipseKind kind) {
  switch (kind) {
    case LunarEclipseKind::Penumbral: return 'N';
    case LunarEclipseKind::Partial: return 'P';
    case LunarEclipseKind::Total: return 'T';
  }
  return '?';
}

const double FIRST = julianDateOf({1901, 1, 1});
const double END = julianDateOf({2101, 1, 1});

std::string dateOf(double ut) {
  const ClockReading date = clockReading(ut, ZoneClock{}, ClockRounding::Minute);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The found eclipse of each canon eclipse (the one within half a day of it), and the found ones that are no
// canon eclipse.
template <class Canon, class Found>
std::vector<const Found*> pairedWith(const std::vector<Canon>& canon, const std::vector<Found>& found) {
  std::vector<const Found*> pairs;
  std::vector<bool> used(found.size(), false);
  for (const Canon& c : canon) {
    const Found* match = nullptr;
    for (std::size_t i = 0; i < found.size(); ++i)
      if (std::fabs(found[i].greatest - c.greatest) < 0.5) match = &found[i], used[i] = true;
    EXPECT_NE(match, nullptr) << "not found: " << dateOf(c.greatest);
    pairs.push_back(match);
  }
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(used[i]) << "no canon eclipse: " << dateOf(found[i].greatest);
  return pairs;
}

TEST(Canon, EverySolarEclipseOf1901To2100IsFoundAsTheCanonHasIt) {
  const std::vector<CanonSolar> canon = canonSolar();
  const std::vector<GlobalSolarEclipse> found = findSolarEclipses(FIRST, END);
  const std::vector<const GlobalSolarEclipse*> paired = pairedWith(canon, found);
  double worst = 0, worstGamma = 0, worstMagnitude = 0;
  for (std::size_t i = 0; i < canon.size(); ++i) {
    if (!paired[i]) continue;
    const GlobalSolarEclipse& ours = *paired[i];
    const std::string name = dateOf(canon[i].greatest);
    EXPECT_NEAR(ours.greatest, canon[i].greatest, MINUTE) << name;
    EXPECT_EQ(letterOf(ours.kind), canon[i].kind) << name;
    EXPECT_NEAR(ours.gamma, canon[i].gamma, 0.0015) << name;
    EXPECT_NEAR(ours.magnitude, canon[i].magnitude, 0.0025) << name;
    worst = std::max(worst, std::fabs(ours.greatest - canon[i].greatest) * SECONDS_PER_DAY);
    worstGamma = std::max(worstGamma, std::fabs(ours.gamma - canon[i].gamma));
    worstMagnitude = std::max(worstMagnitude, std::fabs(ours.magnitude - canon[i].magnitude));
  }
  std::printf("solar: %zu eclipses, worst greatest moment %.1f s, gamma %.4f, magnitude %.4f\n", canon.size(), worst,
              worstGamma, worstMagnitude);
}

TEST(Canon, EveryLunarEclipseOf1901To2100IsFoundAsTheCanonHasIt) {
  const std::vector<CanonLunar> canon = canonLunar();
  const std::vector<GlobalLunarEclipse> found = findLunarEclipses(FIRST, END);
  const std::vector<const GlobalLunarEclipse*> paired = pairedWith(canon, found);
  double worst = 0, worstGamma = 0, worstUmbral = 0, worstPenumbral = 0;
  for (std::size_t i = 0; i < canon.size(); ++i) {
    if (!paired[i]) continue;
    const GlobalLunarEclipse& ours = *paired[i];
    const std::string name = dateOf(canon[i].greatest);
    // The canon's moments are whole minutes.
    EXPECT_NEAR(ours.greatest, canon[i].greatest, MINUTE) << name;
    EXPECT_EQ(letterOf(ours.kind), canon[i].kind) << name;
    // The canon gives three decimals.
    EXPECT_NEAR(ours.gamma, canon[i].gamma, 0.002) << name;
    EXPECT_NEAR(ours.umbralMagnitude, canon[i].umbral, 0.003) << name;
    EXPECT_NEAR(ours.penumbralMagnitude, canon[i].penumbral, 0.003) << name;
    worst = std::max(worst, std::fabs(ours.greatest - canon[i].greatest) * SECONDS_PER_DAY);
    worstGamma = std::max(worstGamma, std::fabs(ours.gamma - canon[i].gamma));
    worstUmbral = std::max(worstUmbral, std::fabs(ours.umbralMagnitude - canon[i].umbral));
    worstPenumbral = std::max(worstPenumbral, std::fabs(ours.penumbralMagnitude - canon[i].penumbral));
  }
  std::printf("lunar: %zu eclipses, worst greatest moment %.1f s, gamma %.4f, umbral %.4f, penumbral %.4f\n",
              canon.size(), worst, worstGamma, worstUmbral, worstPenumbral);
}

}  // namespace
}  // namespace qv
