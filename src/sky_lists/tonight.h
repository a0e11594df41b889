#pragma once
// One night at one place as plain values: the night of a date on the place's clock, the Sun and its three
// twilights, the Moon with its phase, and the planets Mercury to Neptune with their dark-sky spans. Moments
// are Julian dates of UT.
#include <optional>
#include <vector>

#include "almanac/almanac.h"
#include "clock/zone_clock.h"
#include "sky_lists/list_answer.h"
#include "sky_lists/list_place.h"

namespace qv {

// The night of a date: from the clock's noon of the date to its noon of the next day, Julian dates UT.
struct NightSpan {
  double fromUt = 0;
  double toUt = 0;
};
NightSpan nightOf(CivilDate date, const ZoneClock& clock);

// What a row of the night describes: a body, or the Sun's centre crossing a twilight's altitude.
enum class NightRowKind { Body, CivilTwilight, NauticalTwilight, AstronomicalTwilight };

// One row. For a twilight, `set` is the evening's end (the Sun's centre sinking below the twilight's
// altitude) and `rise` the morning's beginning; `state` says whether the Sun crosses that altitude at all.
struct NightRow {
  NightRowKind kind = NightRowKind::Body;
  AlmanacBody body = AlmanacBody::Sun;
  HorizonState state = HorizonState::Crosses;
  std::optional<double> rise;
  std::optional<Transit> transit;
  std::optional<double> set;
  std::vector<TimeSpan> darkSky;  // planets only: where it can be seen in the dark sky
};

struct Tonight {
  AlmanacObserver observer;
  double fromUt = 0;  // the night's span: noon to noon of the clock
  double toUt = 0;
  std::vector<NightRow> rows;  // Sun, civil, nautical, astronomical twilight, Moon, Mercury ... Neptune
  std::optional<MoonState> moon;  // at the middle of the night; nothing outside the almanac's years
};

// The night [fromUt, toUt) for the observer.
Tonight computeTonight(AlmanacObserver observer, NightSpan span);

// The night of a date at the place, or that it runs outside the precise sky's years (the night of
// 31.12.3000 runs into 3001, where the searches answer nothing), or that the place's clock skipped the
// date: a date whose noon the clock never shows has no night of its own.
struct NightAnswer {
  ListReach reach = ListReach::Within;
  Tonight night;  // with Within
};
NightAnswer nightAt(const ListPlace& place, CivilDate date);

// Whether the row is a planet's.
bool isPlanetRow(const NightRow& row);

}  // namespace qv
