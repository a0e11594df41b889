#pragma once
// The page the observer chooses a constellation from: a heading, then the numbered entries in two columns.
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace qv {

struct ConstellationListPage {
  std::string_view heading;          // the row above the list, at column 10
  std::vector<std::string> entries;  // "1 Adler/...", in order; the first half in the left column
};

// Clears the screen and prints the page: the first half of the entries one a row from column 10, the
// second half beside them at the next text zone. The last row stays open, so the answer is typed right
// behind its last entry.
void drawConstellationList(Screen& screen, const ConstellationListPage& page);

}  // namespace qv
