#pragma once
// The clock's minutes: a time of day in whole minutes and a GMT moment of date and time.
#include "astro/calendar.h"
#include "clock/time_units.h"

namespace qv {

// A GMT time of day in whole minutes, 00:00 to 24:00.
struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
};

// A time of day in the program's decimal hours, as the time question reads a typed "HH:MM".
float hoursOfDay(TimeOfDay time);

// A moment of the clock in GMT.
struct GmtMoment {
  CalendarDate date;
  TimeOfDay time;
};

// The system clock's present moment in GMT.
GmtMoment currentGmtMoment();

}  // namespace qv
