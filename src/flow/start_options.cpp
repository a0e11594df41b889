/*
 * Reads the system clock into a GMT date and time, and fills that moment into start options that
 * asked for the present.
 */
#include "flow/start_options.h"

#include <chrono>

namespace qv {

GmtMoment currentGmtMoment() {
  // Floored to the minute first, so the day and time of day below come from one reading and
  // seconds never show.
  const auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{now - day};
  return {{static_cast<float>(static_cast<int>(date.year())), static_cast<float>(static_cast<unsigned>(date.month())),
           static_cast<float>(static_cast<unsigned>(date.day()))},
          {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())}};
}

StartOptions resolveNow(StartOptions options, GmtMoment moment) {
  if (!options.now) return options;
  options.date = moment.date;
  options.time = moment.time;
  options.now = false;
  return options;
}

}  // namespace qv
