#include "sky_lists/list_clock.h"

#include "report/report.h"

namespace qv {

NightSpan nightOf(int year, int month, int day, const ZoneClock& clock) {
  constexpr double NOON = 12;  // hours
  // The next day's date from the calendar, so that month and year ends count as they should.
  const CivilDate next = dateOfDayNumber(dayNumberOf({year, month, day}) + 1);
  return {utOfClock({year, month, day}, NOON, clock), utOfClock(next, NOON, clock)};
}

std::string isoText(const ClockReading& r) {
  return isoMoment(r.year, r.month, r.day, r.hour, r.minute, r.second, r.offsetMinutes);
}

}  // namespace qv
