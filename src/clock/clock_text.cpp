#include "clock/clock_text.h"

#include <cstdio>

namespace qv {

std::string dateText(const ClockReading& reading) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%d", reading.day, reading.month, reading.year);
  return text;
}

std::string minuteText(const ClockReading& reading) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", reading.hour, reading.minute);
  return text;
}

std::string momentText(const ZonedMoment& moment) {
  const ClockReading reading = clockReading(moment, ClockRounding::Minute);
  return dateText(reading) + " " + minuteText(reading) + " " + moment.abbreviation;
}

}  // namespace qv
