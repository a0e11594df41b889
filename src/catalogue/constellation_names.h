#pragma once
// The constellations by their catalogue numbers 1..56, in both spellings the program shows: the entry of
// the numbered list the observer chooses from (with the hemisphere) and the name printed for a click.
// Code page 437 bytes.
#include <array>
#include <string_view>

namespace qv {

struct ConstellationName {
  std::string_view listEntry;  // behind the number in the choice list, e.g. "Adler/Aquilus(N/S)"
  std::string_view shownName;  // in the name field after a click, e.g. "Adler/Aquila"
};

inline constexpr int CONSTELLATION_NUMBERS = 56;

// Indexed by the constellation number; index 0 is unused and empty.
extern const std::array<ConstellationName, CONSTELLATION_NUMBERS + 1> CONSTELLATION_NAMES;

}  // namespace qv
