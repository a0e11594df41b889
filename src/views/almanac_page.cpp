#include "views/almanac_page.h"

#include <string_view>

#include "screen/screen.h"
#include "views/chart_geometry.h"
#include "views/moon_figure.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int GRID_COLOUR = 8;
constexpr int MARK_COLOUR = 14;
constexpr int FOOT_COLOUR = 7;

// The calendar's grid: 7 columns of 10 text cells from column 6, weeks of 4 text rows from row 5 (the
// headings on row 4), so that six weeks end on row 28, above the legend and the foot.
constexpr int GRID_LEFT_COLUMN = 6;
constexpr int DAY_COLUMNS = 10;
constexpr int HEADING_ROW = 4;
constexpr int FIRST_WEEK_ROW = 5;
constexpr int WEEK_ROWS = 4;
constexpr int LEGEND_ROW = 29;
constexpr int FOOT_ROW = 30;
// The widest line that leaves the last cell of a row free (printing into it would move the cursor on).
constexpr std::size_t LINE_WIDTH = Screen::TEXT_COLUMNS - 1;

std::string_view fitted(std::string_view line) { return line.substr(0, std::min(line.size(), LINE_WIDTH)); }

// Pixel of a text cell's top left corner (rows and columns from 1).
float cellX(int column) { return static_cast<float>((column - 1) * Screen::WIDTH / Screen::TEXT_COLUMNS); }
float cellY(int row) { return static_cast<float>((row - 1) * Screen::HEIGHT / Screen::TEXT_ROWS); }

void drawGrid(Screen& screen, int weeks) {
  const float left = cellX(GRID_LEFT_COLUMN);
  const float right = cellX(GRID_LEFT_COLUMN + 7 * DAY_COLUMNS);
  const float top = cellY(FIRST_WEEK_ROW);
  const float bottom = cellY(FIRST_WEEK_ROW + weeks * WEEK_ROWS);
  for (int week = 0; week <= weeks; ++week) {
    const float y = cellY(FIRST_WEEK_ROW + week * WEEK_ROWS);
    screen.drawLine(left, y, right, y, GRID_COLOUR);
  }
  for (int day = 0; day <= 7; ++day) {
    const float x = cellX(GRID_LEFT_COLUMN + day * DAY_COLUMNS);
    screen.drawLine(x, top, x, bottom, GRID_COLOUR);
  }
}

// A day's cell: its number at the top left, the Moon's figure beside it, the phase's mark below.
void drawDay(Screen& screen, const CalendarDay& day) {
  const int row = FIRST_WEEK_ROW + day.week * WEEK_ROWS;
  const int column = GRID_LEFT_COLUMN + day.weekday * DAY_COLUMNS;
  screen.setColour(TEXT_COLOUR);
  printAt(screen, static_cast<float>(row + 1), static_cast<float>(column + 1), day.number);
  // The figure's centre in the cell's right half, in the chart's offsets that drawLegendMoon takes.
  const float centreX = cellX(column + 7);
  const float centreY = cellY(row + 2);
  drawLegendMoon(screen, static_cast<float>(CHART_CENTRE_X) - centreX, static_cast<float>(CHART_CENTRE_Y) - centreY,
                 day.phase);
  if (day.mark.empty()) return;
  screen.setColour(MARK_COLOUR);
  printAt(screen, static_cast<float>(row + 3), static_cast<float>(column + 1), day.mark);
}

void drawCalendar(Screen& screen, const MoonCalendar& calendar) {
  int weeks = 0;
  for (const CalendarDay& day : calendar.days) weeks = std::max(weeks, day.week + 1);
  drawGrid(screen, weeks);
  screen.setColour(TEXT_COLOUR);
  for (std::size_t i = 0; i < calendar.weekdays.size(); ++i)
    printAt(screen, HEADING_ROW, static_cast<float>(GRID_LEFT_COLUMN + 1 + static_cast<int>(i) * DAY_COLUMNS),
            calendar.weekdays[i]);
  for (const CalendarDay& day : calendar.days) drawDay(screen, day);
}

}  // namespace

void drawAlmanacPage(Screen& screen, const AlmanacPage& page) {
  screen.setColour(TEXT_COLOUR);
  for (std::size_t i = 0; i < page.lines.size() && i + 1 < LEGEND_ROW; ++i)
    printAt(screen, static_cast<float>(i + 1), 1, fitted(page.lines[i]));
  if (page.calendar) drawCalendar(screen, *page.calendar);
  screen.setColour(FOOT_COLOUR);
  printAt(screen, LEGEND_ROW, 1, fitted(page.legend));
  printAt(screen, FOOT_ROW, 1, fitted(page.footer));
  screen.setColour(TEXT_COLOUR);
}

}  // namespace qv
