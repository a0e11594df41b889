#pragma once
// The command line's places and local time: --place looked up in the place list, --places listed, and a
// zone's local date and time turned into the GMT the program computes with.
#include <optional>
#include <string>
#include <string_view>

#include "flow/start_options.h"
#include "options/option_table.h"

namespace qv {

// --places lists at most this many.
inline constexpr std::size_t PLACES_LISTED = 20;

// The options with the place looked up (latitude and longitude rounded to two decimals, its zone unless
// --zone names one, its name for the title) and the zone's local date and time as GMT; or nothing and the
// one line that says why not: an unknown place, a local time the clock skips or one it cannot count.
struct PlacedOptions {
  std::optional<CommandOptions> options;
  std::string error;
};

PlacedOptions placeAndLocalTime(CommandOptions options, GmtMoment now);

// The places of a name as --places prints them, one a line; empty when the list has none.
std::string placeListing(std::string_view query);

}  // namespace qv
