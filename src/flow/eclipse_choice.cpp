#include "flow/eclipse_choice.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "clock/zone_clock.h"
#include "eclipse_finder/eclipse_finder.h"
#include "flow/interaction.h"
#include "precise_sky/precise_years.h"
#include "screen/keyboard.h"
#include "sky_lists/eclipse_rows.h"
#include "texts/code_page_437.h"
#include "texts/texts.h"

namespace qv {

namespace {

constexpr std::size_t MOST_DIGITS = 2;  // the page holds fewer than 100 rows

// The page's column of the rows' numbers, before the list's columns (code page 437 cells, one character
// each).
const PageColumn NUMBER{"", 2, true};

// A cell's text filled to its column's width, with the gap before the next column.
std::string cell(const std::string& text, const PageColumn& column, std::string_view gap = "  ") {
  const std::size_t width = static_cast<std::size_t>(column.width);
  const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
  return (column.flushRight ? fill + text : text + fill) + std::string(gap);
}

// A line of the page: the number's cell, then the list's cells in their columns, without trailing blanks.
std::string pageLine(const std::string& number, const std::vector<std::string>& utf8Cells,
                     const std::vector<PageColumn>& columns, bool inProgress = false) {
  // An eclipse on at the page's moment is starred beside its number (the title says what the star means).
  std::string line = cell(number, NUMBER, inProgress ? "*" : " ");
  for (std::size_t i = 0; i < columns.size(); ++i) line += cell(codePage437FromUtf8(utf8Cells[i]), columns[i]);
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

GmtMoment momentOf(const Observation& observation) {
  const int minutes = static_cast<int>(std::lround(observation.gmtHours * MINUTES_PER_HOUR));
  return {{observation.year, observation.month, observation.day}, {minutes / MINUTES_PER_HOUR, minutes % MINUTES_PER_HOUR}};
}

ListPlace placeOf(const Observation& observation, const std::optional<std::string>& zone) {
  return {"", observation.latitude, observation.longitude, {zone}};
}

// What a key or a click on the page does.
struct PageAnswer {
  enum class Kind { Typed, Chosen, Back };
  Kind kind = Kind::Typed;
  int index = 0;  // with Chosen
};

// The number typed so far as the index of its row, if there is one.
std::optional<int> typedIndex(const EclipsePage& page) {
  if (page.typed.empty()) return std::nullopt;
  const int number = std::stoi(page.typed);
  if (number < 1 || number > static_cast<int>(page.rows.size())) return std::nullopt;
  return number - 1;
}

// Takes keys and clicks until one of them changes the page or chooses: digits are typed (two at most),
// Backspace takes one back, Enter chooses the number typed, a left click chooses its row, Esc goes back.
PageAnswer nextAnswer(Screen& screen, EclipsePage& page) {
  for (;;) {
    const std::string key = screen.pollKey();
    if (key.size() == 1 && key[0] == static_cast<char>(KEY_ESCAPE)) return {PageAnswer::Kind::Back};
    if (key.size() == 1 && key[0] == static_cast<char>(KEY_ENTER)) {
      if (const std::optional<int> index = typedIndex(page)) return {PageAnswer::Kind::Chosen, *index};
      page.typed.clear();
      return {};
    }
    if (key.size() == 1 && key[0] == static_cast<char>(KEY_BACKSPACE) && !page.typed.empty()) {
      page.typed.pop_back();
      return {};
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9' && page.typed.size() < MOST_DIGITS) {
      page.typed += key;
      return {};
    }
    while (screen.nextMouseEvent()) {
      if (!screen.leftButtonDown()) continue;
      if (const std::optional<int> index = eclipseRowAt(screen.mouseY(), page))
        return {PageAnswer::Kind::Chosen, *index};
    }
    if (key.empty()) screen.waitForEvent(IDLE_WAIT_MILLISECONDS);
  }
}

}  // namespace

std::vector<EclipseFacts> nextEclipsesSeen(const Observation& observation, const std::optional<std::string>& zone) {
  const EclipseObserver observer{observation.latitude, observation.longitude};
  std::vector<EclipseFacts> facts;
  const double start = julianDateOfGmt(momentOf(observation));
  for (const VisibleEclipse& eclipse : nextVisibleEclipses(observer, start, ECLIPSE_PAGE_ROWS)) {
    facts.push_back(eclipseFacts(eclipse, zone));
    facts.back().inProgress = inProgressAt(eclipse, start);
  }
  return facts;
}

EclipsePage eclipsePage(const std::vector<EclipseFacts>& eclipses, const Observation& observation,
                        const std::optional<std::string>& zone, Language language) {
  const ListPlace place = placeOf(observation, zone);
  const EclipsePageTable table = eclipsePageTable(eclipses, place, language);
  EclipsePage page;
  const ZonedMoment start = zonedMoment(julianDateOfGmt(momentOf(observation)), place.clock);
  page.title = fillText(screenText(Text::ECLIPSE_PAGE_TITLE, language),
                        {codePage437FromUtf8(placeWords(place, PlaceWording::Compass, language)),
                         codePage437FromUtf8(momentText(start))});
  if (std::any_of(eclipses.begin(), eclipses.end(), [](const EclipseFacts& e) { return e.inProgress; }))
    page.title += "  * " + screenText(Text::ECLIPSE_IN_PROGRESS, language);
  std::vector<std::string> headings;
  for (const PageColumn& column : table.columns) headings.push_back(column.heading);
  page.headings = pageLine(screenText(Text::COLUMN_NUMBER, language), headings, table.columns);
  for (std::size_t i = 0; i < table.rows.size(); ++i)
    page.rows.push_back(pageLine(std::to_string(i + 1), table.rows[i], table.columns, eclipses[i].inProgress));
  if (page.rows.size() < ECLIPSE_PAGE_ROWS)
    page.note = fillText(screenText(Text::ECLIPSE_PAGE_NONE, language), {std::to_string(PRECISE_LAST_YEAR)});
  page.prompt = screenText(Text::ECLIPSE_PAGE_PROMPT, language);
  return page;
}

std::optional<int> eclipseRowAt(float y, const EclipsePage& page) {
  if (!(y >= 0)) return std::nullopt;
  const int row = static_cast<int>(std::floor(y / CELL_HEIGHT)) + 1;  // text rows count from 1
  const int index = row - ECLIPSE_PAGE_FIRST_ROW;
  if (index < 0 || index >= std::min(static_cast<int>(page.rows.size()), ECLIPSE_PAGE_ROWS)) return std::nullopt;
  return index;
}

std::optional<int> chooseOnPage(Screen& screen, EclipsePage page) {
  while (screen.nextMouseEvent()) {
  }  // a click made before the page was shown does not choose here
  for (;;) {
    drawEclipsePage(screen, page);
    const PageAnswer answer = nextAnswer(screen, page);
    if (answer.kind == PageAnswer::Kind::Back) return std::nullopt;
    if (answer.kind == PageAnswer::Kind::Chosen) return answer.index;
  }
}

std::optional<ChartMinute> chooseEclipse(Screen& screen, const Observation& observation,
                                       const std::optional<std::string>& zone, Language language) {
  const std::vector<EclipseFacts> eclipses = nextEclipsesSeen(observation, zone);
  const std::optional<int> chosen = chooseOnPage(screen, eclipsePage(eclipses, observation, zone, language));
  if (!chosen) return std::nullopt;
  return eclipses[static_cast<std::size_t>(*chosen)].chartMinute;
}

}  // namespace qv
