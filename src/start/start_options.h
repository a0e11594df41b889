#pragma once
// What a run of the program is started with: the observation, the figure lines and the list choice (read
// from the command line or the page's parameters by options/option_table). With a list choice the
// introduction and the questions are left out and the chart is drawn at once; place, date and time given
// become the defaults of every dialogue.
#include <optional>
#include <string>

#include "moments/local_moment.h"
#include "moments/time_of_day.h"
#include "texts/language.h"

namespace qv {

// The latitude and longitude a start without a place stands at, and every dialogue starts from (the region
// of Baden).
inline constexpr float DEFAULT_LATITUDE = 47.5;
inline constexpr float DEFAULT_LONGITUDE = 8.2;

// The time of day a start without a time draws, and every time question starts from, hours GMT.
inline constexpr int DEFAULT_GMT_HOURS = 21;

struct StartOptions {
  std::optional<float> latitude;
  std::optional<float> longitude;
  std::optional<CalendarDate> date;
  std::optional<TimeOfDay> time;
  bool now = false;                         // date and time from the clock, resolved by resolveNow
  std::optional<bool> lines;                // figures joined by lines; not given: without lines
  std::optional<float> constellation;       // 0 all stars and the solar system, 1..55, 56 planets only
  // A time zone of the system's database ("Europe/Berlin"): date and time given are its clock (turned
  // into GMT by withLocalTime), and the title shows the chart's moment on that clock.
  std::optional<std::string> zone;
  std::string placeName;                    // the place the title names ("Zürich"); empty: the zone's name
  Language language = Language::GERMAN;     // of every text the run shows (German unless --lang says)
  bool preciseSky = false;                  // start with the precise sky (modern ephemeris)
  bool print = false;                       // every picture in the print palette (white paper, dark ink)

  // Without a dialogue: the chart is drawn at once.
  bool skipsDialogue() const { return constellation.has_value(); }
};

// With `now` set: the date and time of `moment` (to the minute) as if given, and `now` cleared.
StartOptions resolveNow(StartOptions options, GmtMoment moment);

// The GMT hours of a time given, else DEFAULT_GMT_HOURS: what a start draws at and a time question offers.
float offeredGmtHours(std::optional<TimeOfDay> time);

// The start options with the date and time given as the zone's clock turned into GMT: a time without a
// date is taken on the zone's date at `now`; a date alone, `now` and options without a zone stay as they
// are. The status says why a time could not be turned.
struct LocalStart {
  LocalMomentStatus status = LocalMomentStatus::Found;
  StartOptions options;
};

LocalStart withLocalTime(StartOptions options, GmtMoment now);

}  // namespace qv
