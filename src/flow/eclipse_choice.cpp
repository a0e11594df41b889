#include "flow/eclipse_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "eclipse_facts/eclipse_words.h"
#include "eclipse_finder/eclipse_finder.h"
#include "flow/interaction.h"
#include "precise_sky/precise_years.h"
#include "screen/keyboard.h"
#include "texts/texts.h"

namespace qv {

namespace {

constexpr std::size_t MOST_DIGITS = 2;  // the page holds fewer than 100 rows

// The page's columns: their widths in cells and whether numbers stand flush right.
struct Column {
  int width;
  bool right = false;
};
constexpr Column NUMBER{2, true};
constexpr Column DATE{10};
constexpr Column TIME{5};
constexpr Column KIND{28};
constexpr Column MAGNITUDE{6, true};
constexpr Column ALTITUDE{5, true};

// A cell's text filled to its column's width, with the gap before the next column.
std::string cell(std::string_view text, Column column, std::string_view gap = "  ") {
  const std::size_t width = static_cast<std::size_t>(column.width);
  const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
  return (column.right ? fill + std::string(text) : std::string(text) + fill) + std::string(gap);
}

std::string withoutTrailingBlanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string decimals(double value, int places) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

// "47.48° N 8.31° O" in code page 437.
std::string placeText(const Observation& observation, Language language) {
  const std::string& degree = screenText(Text::DEGREE_SIGN, language);
  const Text northSouth = observation.latitude < 0 ? Text::COMPASS_SOUTH : Text::COMPASS_NORTH;
  const Text eastWest = observation.longitude < 0 ? Text::COMPASS_WEST : Text::COMPASS_EAST;
  return decimals(std::fabs(observation.latitude), 2) + degree + " " + screenText(northSouth, language) + " " +
         decimals(std::fabs(observation.longitude), 2) + degree + " " + screenText(eastWest, language);
}

GmtMoment momentOf(const Observation& observation) {
  const int minutes = static_cast<int>(std::lround(observation.gmtHours * MINUTES_PER_HOUR));
  return {{observation.year, observation.month, observation.day}, {minutes / MINUTES_PER_HOUR, minutes % MINUTES_PER_HOUR}};
}

// The chart's moment on the page's clock: "12.08.2026 23:00 CEST".
std::string startText(const Observation& observation, const std::optional<std::string>& zone) {
  const ZonedMoment start = zonedMoment(julianDateOfGmt(momentOf(observation)), ZoneClock{zone});
  return momentDate(start) + " " + momentMinute(start) + " " + start.abbreviation;
}

std::string headings(bool julian, Language language) {
  std::string line = cell(screenText(Text::COLUMN_NUMBER, language), NUMBER, " ") +
                     cell(screenText(Text::COLUMN_DATE, language), DATE) +
                     cell(screenText(Text::COLUMN_TIME, language), TIME) +
                     cell(screenText(Text::COLUMN_KIND, language), KIND) +
                     cell(screenText(Text::COLUMN_MAGNITUDE, language), MAGNITUDE) +
                     cell(screenText(Text::COLUMN_ALTITUDE, language), ALTITUDE);
  if (julian) line += screenText(Text::COLUMN_JULIAN_DATE, language);
  return withoutTrailingBlanks(line);
}

std::string row(int number, const EclipseFacts& e, Language language) {
  std::string line = cell(std::to_string(number), NUMBER, " ") + cell(momentDate(e.greatest), DATE) +
                     cell(momentMinute(e.greatest), TIME) + cell(screenText(kindText(e.kind), language), KIND) +
                     cell(decimals(e.magnitude, 3), MAGNITUDE) +
                     cell(decimals(e.place.altitude, 0) + screenText(Text::DEGREE_SIGN, language), ALTITUDE);
  if (beforeGregorianReform(e.greatest)) line += momentDate(e.greatest, Calendar::Julian);
  return withoutTrailingBlanks(line);
}

bool anyBeforeReform(const std::vector<EclipseFacts>& eclipses) {
  for (const EclipseFacts& e : eclipses)
    if (beforeGregorianReform(e.greatest)) return true;
  return false;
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
  for (const VisibleEclipse& eclipse :
       nextVisibleEclipses(observer, julianDateOfGmt(momentOf(observation)), ECLIPSE_PAGE_ROWS))
    facts.push_back(eclipseFacts(eclipse, zone));
  return facts;
}

EclipsePage eclipsePage(const std::vector<EclipseFacts>& eclipses, const Observation& observation,
                        const std::optional<std::string>& zone, Language language) {
  EclipsePage page;
  page.title = fillText(screenText(Text::ECLIPSE_PAGE_TITLE, language),
                        {placeText(observation, language), startText(observation, zone)});
  page.headings = headings(anyBeforeReform(eclipses), language);
  for (std::size_t i = 0; i < eclipses.size(); ++i)
    page.rows.push_back(row(static_cast<int>(i) + 1, eclipses[i], language));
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
