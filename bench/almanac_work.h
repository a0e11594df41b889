#pragma once
// The work the almanac is timed on, the same that bench/almanac_peer.js asks of the peer: rising, transit
// and setting of the Sun, the Moon and five planets for every day of a year at one place (each day from
// 0h UT, the first event of each kind within it), and the Moon's quarters over a hundred years.
#include <optional>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "clock/calendar.h"
#include "sky_search/body_track.h"
#include "almanac/rising_setting.h"

namespace qv::bench {

inline constexpr AlmanacObserver BADEN{47.47, 8.31};
inline constexpr int RISINGS_YEAR = 2026;
inline constexpr int QUARTERS_FROM = 2000, QUARTERS_TO = 2100;

struct NamedBody {
  const char* name;
  SolarBody body;
};

inline constexpr NamedBody YEAR_BODIES[] = {{"Sun", SolarBody::Sun},         {"Moon", SolarBody::Moon},
                                            {"Mercury", SolarBody::Mercury}, {"Venus", SolarBody::Venus},
                                            {"Mars", SolarBody::Mars},       {"Jupiter", SolarBody::Jupiter},
                                            {"Saturn", SolarBody::Saturn}};

// One event of the work: "rise Moon", "transit Sun", "quarter 2", with its Julian date UT.
struct WorkEvent {
  std::string kind;
  std::string body;
  double moment;
};

// Every day of the year: one track a body for the whole year, then the days.
inline std::vector<WorkEvent> yearOfRisings() {
  std::vector<WorkEvent> events;
  const double start = julianDateOf({RISINGS_YEAR, 1, 1}), end = julianDateOf({RISINGS_YEAR + 1, 1, 1});
  for (const NamedBody& named : YEAR_BODIES) {
    const BodyTrack track(named.body, start, end);
    for (double day = start; day < end; day += 1) {
      const BodyDay events_of_day = bodyDayOnTrack(track, BADEN, day, day + 1);
      if (events_of_day.rise) events.push_back({"rise", named.name, *events_of_day.rise});
      if (events_of_day.transit) events.push_back({"transit", named.name, events_of_day.transit->moment});
      if (events_of_day.set) events.push_back({"set", named.name, *events_of_day.set});
    }
  }
  return events;
}

inline std::vector<WorkEvent> centuryOfQuarters() {
  std::vector<WorkEvent> events;
  for (const MoonQuarter& quarter :
       moonQuarters(julianDateOf({QUARTERS_FROM, 1, 1}), julianDateOf({QUARTERS_TO, 1, 1}))) {
    events.push_back({"quarter", std::to_string(static_cast<int>(quarter.kind)), quarter.moment});
  }
  return events;
}

}  // namespace qv::bench
