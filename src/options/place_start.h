#pragma once
// Places and local time of a start: --place looked up (by the command line in libgeonames' list, by the
// page in the list built from it), a zone's local date and time turned into the GMT the program computes
// with, and the precise sky judged at that GMT moment.
#include <functional>
#include <optional>
#include <string>

#include "start/start_options.h"
#include "options/option_table.h"

namespace qv {

// What a start needs of a place the list found.
struct FoundPlace {
  std::string name;        // "Zürich"
  std::string zone;        // "Europe/Zurich"
  double latitude = 0;     // degrees, north positive
  double longitude = 0;    // degrees, east positive
};

// The most populous place a name (perhaps narrowed after a comma) stands for, or nothing.
using PlaceFinder = std::function<std::optional<FoundPlace>(const std::string& name)>;

// The options with the place looked up (latitude and longitude rounded to two decimals, its zone unless
// --zone names one, its name for the title) and the zone's local date and time as GMT; or nothing and the
// one line that says why not: an unknown place (on the command line with the hint that --places searches
// the list, which the page does not have), a local time the clock skips or one it cannot count, or the
// precise sky at a GMT moment outside the ephemeris' years.
struct PlacedOptions {
  std::optional<CommandOptions> options;
  std::string error;
};

PlacedOptions placeAndLocalTime(CommandOptions options, GmtMoment now, const PlaceFinder& find, Edition edition);

// A coordinate rounded to two decimals (about a kilometre), as the options and the dialogue use it: "47.37".
std::string roundedCoordinate(double degrees);

}  // namespace qv
