// The eclipses visible from a place: exactly those of the global search that the place sees, in time order,
// each told in order; the next ones from a moment are the first of that list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"
#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/eclipse_order.h"

namespace qv {
namespace {

constexpr double SECOND = 1.0 / 86400;  // days

struct Place {
  const char* name;
  EclipseObserver observer;
};

const Place PLACES[] = {
    {"Baden", {47.48, 8.31}},       {"Longyearbyen", {78.22, 15.65}}, {"Singapore", {1.35, 103.82}},
    {"Kapstadt", {-33.92, 18.42}}, {"McMurdo", {-77.85, 166.67}},     {"Honolulu", {21.31, -157.86}},
};

// Years at both ends of the finder's span and today's.
const int FIRST_YEARS[] = {1000, 1582, 2026, 2990};

TEST(VisibleEclipses, AreTheGlobalSearchsEclipsesThatThePlaceSeesInTimeOrder) {
  for (const int year : FIRST_YEARS) {
    const double from = julianDateOf({year, 1, 1}), to = julianDateOf({year + 10, 1, 1});
    const std::vector<GlobalSolarEclipse> solar = findSolarEclipses(from, to);
    const std::vector<GlobalLunarEclipse> lunar = findLunarEclipses(from, to);
    EXPECT_FALSE(solar.empty() || lunar.empty()) << year;
    for (const Place& place : PLACES) {
      const std::vector<VisibleEclipse> visible = findVisibleEclipses(place.observer, from, to);
      // The same eclipses, one by one, as the local circumstances of the global ones say.
      std::vector<double> expected;
      for (const auto& e : solar)
        if (localSolarEclipse(e, place.observer)) expected.push_back(e.greatest);
      for (const auto& e : lunar)
        if (localLunarEclipse(e, place.observer)) expected.push_back(e.greatest);
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(visible.size(), expected.size()) << place.name << " " << year;
      for (std::size_t i = 0; i < visible.size(); ++i) {
        EXPECT_NEAR(greatestMoment(visible[i]), expected[i], SECOND) << place.name << " " << year;
        EXPECT_TRUE(contactsInOrder(visible[i])) << place.name << " " << year << " #" << i;
        EXPECT_GE(greatestMoment(visible[i]), from);
        EXPECT_LT(greatestMoment(visible[i]), to);
      }
    }
  }
}

TEST(VisibleEclipses, EitherKindAloneIsItsPartOfTheWholeList) {
  const EclipseObserver baden{47.48, 8.31};
  const double from = julianDateOf({2026, 1, 1}), to = julianDateOf({2046, 1, 1});
  const std::vector<VisibleEclipse> both = findVisibleEclipses(baden, from, to);
  const std::vector<VisibleEclipse> solar = findVisibleEclipses(baden, from, to, EclipseBodies::Solar);
  const std::vector<VisibleEclipse> lunar = findVisibleEclipses(baden, from, to, EclipseBodies::Lunar);
  std::size_t s = 0, l = 0;
  for (const VisibleEclipse& e : both) {
    const bool isSolar = std::holds_alternative<LocalSolarEclipse>(e);
    const std::vector<VisibleEclipse>& part = isSolar ? solar : lunar;
    std::size_t& index = isSolar ? s : l;
    ASSERT_LT(index, part.size());
    EXPECT_EQ(greatestMoment(part[index]), greatestMoment(e));
    ++index;
  }
  EXPECT_EQ(s, solar.size());
  EXPECT_EQ(l, lunar.size());
}

TEST(VisibleEclipses, TheNextOnesAreTheFirstOfTheList) {
  struct Case {
    const char* what;
    double from;
    int count;
  };
  const Case cases[] = {
      {"twenty from 2026", julianDateOf({2026, 8, 1}), 20},
      {"one", julianDateOf({2026, 8, 1}), 1},
      {"a hundred from 1500", julianDateOf({1500, 3, 1}, 12), 100},
      {"none asked", julianDateOf({2026, 8, 1}), 0},
  };
  const EclipseObserver baden{47.48, 8.31};
  for (const Case& c : cases) {
    const std::vector<VisibleEclipse> next = nextVisibleEclipses(baden, c.from, c.count);
    ASSERT_EQ(static_cast<int>(next.size()), c.count) << c.what;
    if (next.empty()) continue;
    const std::vector<VisibleEclipse> list = findVisibleEclipses(baden, c.from, greatestMoment(next.back()) + SECOND);
    ASSERT_EQ(list.size(), next.size()) << c.what;
    for (std::size_t i = 0; i < next.size(); ++i) EXPECT_EQ(greatestMoment(next[i]), greatestMoment(list[i])) << c.what;
  }
}

TEST(VisibleEclipses, TheSearchEndsWithTheFinderYears) {
  const EclipseObserver baden{47.48, 8.31};
  const std::vector<VisibleEclipse> last = nextVisibleEclipses(baden, julianDateOf({2999, 1, 1}), 1000);
  EXPECT_FALSE(last.empty());
  EXPECT_LT(last.size(), 1000u);
  for (const VisibleEclipse& e : last) EXPECT_LT(greatestMoment(e), PRECISE_END_MOMENT);
  EXPECT_TRUE(nextVisibleEclipses(baden, PRECISE_END_MOMENT, 5).empty());
  EXPECT_TRUE(nextVisibleEclipses(baden, julianDateOf({999, 6, 1}), 5).empty());
  EXPECT_TRUE(nextVisibleEclipses(baden, std::nan(""), 5).empty());
  EXPECT_TRUE(findVisibleEclipses(baden, julianDateOf({2030, 1, 1}), julianDateOf({2020, 1, 1})).empty());
  const double before = julianDateOf({990, 1, 1}), after = julianDateOf({1002, 1, 1});
  for (const GlobalSolarEclipse& e : findSolarEclipses(before, after)) EXPECT_GE(e.greatest, PRECISE_FIRST_MOMENT);
}

}  // namespace
}  // namespace qv
