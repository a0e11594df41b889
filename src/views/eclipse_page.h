#pragma once
// The chart's page of the next eclipses seen from its place: a title, the columns' headings, one numbered
// row per eclipse, and on the last row the prompt with the number typed so far. The words come in ready
// (code page 437).
#include <string>
#include <vector>

#include "screen/screen.h"

namespace qv {

// The text row of the first eclipse, and how many rows the grid holds for eclipses (rows 4 to 28).
inline constexpr int ECLIPSE_PAGE_FIRST_ROW = 4;
inline constexpr int ECLIPSE_PAGE_ROWS = 25;

struct EclipsePage {
  std::string title;                // row 1
  std::string headings;             // row 3, above the columns
  std::vector<std::string> rows;    // from ECLIPSE_PAGE_FIRST_ROW on, at most ECLIPSE_PAGE_ROWS
  std::string note;                 // the row after them (where the search ended before the page was full)
  std::string prompt;               // row 30
  std::string typed;                // the number typed so far, behind the prompt
};

// Clears the screen and prints the whole page, every line from column 3.
void drawEclipsePage(Screen& screen, const EclipsePage& page);

}  // namespace qv
