#pragma once
// The constellations' names by catalogue number 1 to 56 (56 is the choice "planets only" and, when
// clicked, the ecliptic), in the two spellings the program shows: the entry of the numbered list the
// observer chooses from (with the hemisphere) and the name printed in the name field after a click.
// Number 0 is unused and has empty names.
#include <string>
#include <string_view>

#include "texts/language.h"

namespace qv {

inline constexpr int LAST_CONSTELLATION_NAME = 56;

struct ConstellationWords {
  std::string_view listEntry;  // e.g. "Adler/Aquilus(N/S)"
  std::string_view shownName;  // e.g. "Adler/Aquila"
};

// UTF-8, for anything but the screen.
ConstellationWords constellationWords(int number, Language language);

// Code page 437, as the screen shows them; empty for numbers outside 0 to 56.
const std::string& screenListEntry(int number, Language language);
const std::string& screenConstellationName(int number, Language language);

}  // namespace qv
