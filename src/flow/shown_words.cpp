#include "flow/shown_words.h"

#include <algorithm>

#include "catalogue/star_catalogue.h"
#include "screen/text_width.h"
#include "texts/constellation_texts.h"
#include "texts/texts.h"

namespace qv {

// The catalogue's numbers and the names' table count the same constellations.
static_assert(LAST_CONSTELLATION_NUMBER == LAST_CONSTELLATION_NAME);

namespace {

PanelWords panelWords(Language language) {
  const auto word = [language](Text text) { return std::string_view(screenText(text, language)); };
  return {word(Text::PANEL_TITLE),      word(Text::PANEL_DETAILS),     word(Text::PANEL_LATITUDE),
          word(Text::PANEL_LONGITUDE),  word(Text::PANEL_DATE),        word(Text::PANEL_TIME),
          word(Text::PANEL_BRIGHTNESS), word(Text::PANEL_MOON_PHASE),  word(Text::LEGEND_FULL_MOON),
          word(Text::LEGEND_NEW_MOON),  word(Text::LEGEND_EQUATOR),    word(Text::LEGEND_ECLIPTIC),
          word(Text::CONTINUE_WITH_ESC), word(Text::DEGREE_SIGN),      word(Text::PRECISE_SKY_MARK)};
}

// The field is as wide as the longest name it may show.
int nameFieldWidth(Language language) {
  int widest = 0;
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) {
    widest = std::max(widest, screenColumns(screenConstellationName(number, language)));
  }
  return widest;
}

}  // namespace

ChartWords chartWords(Language language) {
  const auto word = [language](Text text) { return std::string_view(screenText(text, language)); };
  ChartWords words;
  words.panel = panelWords(language);
  words.compass = {word(Text::COMPASS_NORTH), word(Text::COMPASS_SOUTH), word(Text::COMPASS_EAST),
                   word(Text::COMPASS_WEST)};
  words.bodies = {word(Text::LABEL_SUN),     word(Text::LABEL_MERCURY), word(Text::LABEL_VENUS),
                  word(Text::LABEL_MARS),    word(Text::LABEL_JUPITER), word(Text::LABEL_SATURN),
                  word(Text::LABEL_URANUS),  word(Text::LABEL_NEPTUNE), word(Text::LABEL_PLUTO)};
  words.solarEclipse = {word(Text::SOLAR_ECLIPSE), word(Text::SUN_MOON_DISTANCE), word(Text::DEGREE_SIGN)};
  words.lunarEclipse = {word(Text::LUNAR_ECLIPSE), word(Text::MOON_SHADOW_DISTANCE), word(Text::DEGREE_SIGN)};
  words.nameFieldWidth = nameFieldWidth(language);
  return words;
}

WeekdayNames weekdayNames(Language language) {
  WeekdayNames names;
  for (int day = 0; day < 7; ++day) names[static_cast<std::size_t>(day)] = screenWeekday(day, language);
  return names;
}

std::string_view constellationName(int number, Language language) { return screenConstellationName(number, language); }

}  // namespace qv
