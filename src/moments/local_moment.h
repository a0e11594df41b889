#pragma once
// The clock of a time zone against the program's GMT: a local date and time turned into the GMT moment
// the observation needs, and a GMT moment shown as the zone's clock reads it. Days are the program's own
// day numbers; the zone's offsets come from the system's time-zone database.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moments/time_of_day.h"

namespace qv {

enum class LocalMomentStatus {
  Found,     // the clock shows the time once, or twice (then the first is taken)
  Skipped,   // the clock jumps over the time (the hour put forward in spring)
  Uncounted, // the zone is unknown, or the day lies where the calendar no longer counts single days
};

struct GmtOfLocal {
  LocalMomentStatus status = LocalMomentStatus::Uncounted;
  GmtMoment moment;  // with Found: to the nearest minute (historical offsets may have seconds)
};

// The GMT moment at which the clock of `zone` shows `date` and `time`.
GmtOfLocal gmtOfLocalTime(std::string_view zone, CalendarDate date, TimeOfDay time);

// The clock of `zone` at a GMT moment, and the name of its offset there.
struct LocalMoment {
  GmtMoment clock;           // the local date and time, to the minute
  std::string abbreviation;  // "CEST", or "UTC+5:30" where the database has only a number
};

std::optional<LocalMoment> localMomentOf(std::string_view zone, GmtMoment moment);

// "12.10.1996 17:00 CEST"
std::string localMomentText(const LocalMoment& moment);

}  // namespace qv
