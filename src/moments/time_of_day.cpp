#include "moments/time_of_day.h"

#include <chrono>

namespace qv {

float hoursOfDay(TimeOfDay time) {
  // The hours and the minutes over 60, summed in long double as the time question does.
  return static_cast<float>(static_cast<long double>(time.hours) + static_cast<long double>(time.minutes) / 60);
}

GmtMoment currentGmtMoment() {
  const auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{now - day};
  return {{static_cast<float>(static_cast<int>(date.year())), static_cast<float>(static_cast<unsigned>(date.month())),
           static_cast<float>(static_cast<unsigned>(date.day()))},
          {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())}};
}

}  // namespace qv
