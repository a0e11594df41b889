#include "start/start_options.h"

namespace qv {

StartOptions resolveNow(StartOptions options, GmtMoment moment) {
  if (!options.now) return options;
  options.date = moment.date;
  options.time = moment.time;
  options.now = false;
  return options;
}

float offeredGmtHours(std::optional<TimeOfDay> time) { return time ? hoursOfDay(*time) : DEFAULT_GMT_HOURS; }

LocalStart withLocalTime(StartOptions options, GmtMoment now) {
  if (!options.zone || !options.time || options.now) return {LocalMomentStatus::Found, options};
  CalendarDate date;
  if (options.date) {
    date = *options.date;
  } else {
    const std::optional<LocalMoment> today = localMomentOf(*options.zone, now);
    if (!today) return {LocalMomentStatus::Uncounted, options};
    date = today->clock.date;
  }
  const GmtOfLocal gmt = gmtOfLocalTime(*options.zone, date, *options.time);
  if (gmt.status != LocalMomentStatus::Found) return {gmt.status, options};
  options.date = gmt.moment.date;
  options.time = gmt.moment.time;
  return {LocalMomentStatus::Found, options};
}

}  // namespace qv
