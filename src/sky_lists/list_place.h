#pragma once
// Where a list of the sky is asked for, and the place and its clock in the lists' words: the one home of
// how a list names its place, the same on the command line and on the chart's pages (UTF-8; a page turns
// it into code page 437).
#include <string>

#include "clock/zone_clock.h"
#include "start/start_options.h"
#include "texts/language.h"

namespace qv {

// The place's name (empty for bare coordinates), its coordinates and the clock its times are read on.
struct ListPlace {
  std::string name;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  ZoneClock clock;       // GMT without a zone
};

// The place of the start options: their coordinates (the default place's without), zone and place name.
ListPlace listPlaceOf(const StartOptions& start);

// Today's date on the clock (GMT's without a zone, or where the zone does not count that moment).
CalendarDate todayOn(const ZoneClock& clock, GmtMoment now);

// How a list names its place.
enum class PlaceWording {
  Compass,          // "47.48° N 8.31° O": the coordinates to two decimals with the compass's letters
  NamedCompass,     // "Baden, 47.48° N 8.31° O": the name before them where the place has one
  NameOrDegrees,    // "Baden", or "47.48°, 8.31°" for bare coordinates
};
std::string placeWords(const ListPlace& place, PlaceWording wording, Language language);

// The clock of a list's times: "Zonenzeit Europe/Zurich", or GMT's words without a zone.
std::string clockWords(const ZoneClock& clock, Language language);

}  // namespace qv
