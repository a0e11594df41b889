#pragma once
// The chart's pages of the night (key N) and of the Moon's month (key M), drawn whole from plain values:
// lines of text from the top, and for the month a calendar of its days, each with the Moon's figure of
// the panel's legend and the principal phase that falls on it.
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Screen;

// One day of the calendar: its place in the grid, its number, the Moon's figure and the mark of a
// principal phase ("V 14:37"; empty on other days). Texts are code page 437 bytes.
struct CalendarDay {
  int week = 0;     // 0 .. 5, the grid's row
  int weekday = 0;  // 0 Monday .. 6 Sunday, the grid's column
  std::string number;
  float phase = 0;  // the figure's phase: -10..10, 0 new, +-10 full, positive while waxing
  std::string mark;
};

struct MoonCalendar {
  std::vector<std::string> weekdays;  // the columns' headings, Monday first
  std::vector<CalendarDay> days;
};

struct AlmanacPage {
  std::vector<std::string> lines;       // from the first row on, code page 437
  std::optional<MoonCalendar> calendar;  // below the lines
  std::string legend;                    // the row above the foot
  std::string footer;                    // the last row: how to go back
};

// Draws the page on the cleared screen.
void drawAlmanacPage(Screen& screen, const AlmanacPage& page);

}  // namespace qv
