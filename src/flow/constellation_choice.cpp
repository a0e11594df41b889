#include "flow/constellation_choice.h"

#include <string>
#include <string_view>

#include "screen/text.h"
#include "texts/constellation_texts.h"
#include "texts/texts.h"
#include "views/constellation_list.h"
#include "views/dialogue_page.h"

namespace qv {

namespace {

std::string listEntry(int number) {
  return std::to_string(number) + " " + screenListEntry(number);
}

// Rows 2 to 29 of the list screen: constellations 1 to 28 on the left, 29 to 56 at the next text zone.
ConstellationListPage constellationListPage() {
  ConstellationListPage page;
  page.heading = screenText(Text::CHOOSE_CONSTELLATION);
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) page.entries.push_back(listEntry(number));
  return page;
}

}  // namespace

ConstellationChoice constellationChoiceOf(float answer) {
  if (answer == 0) return {SkyScope::ALL_STARS_AND_PLANETS, answer};
  if (answer == 56) return {SkyScope::PLANETS_ONLY, answer};
  return {SkyScope::ONE_CONSTELLATION, answer};
}

bool askFigureLines(Screen& screen) {
  screen.clearScreen();
  for (;;) {
    printQuestion(screen, screenText(Text::ASK_FIGURE_LINES));
    const std::string answer = upperCase(screen.readText());
    if (answer == screenText(Text::ANSWER_YES)) return true;
    if (answer == screenText(Text::ANSWER_NO)) return false;
  }
}

ConstellationChoice askConstellation(Screen& screen) {
  drawConstellationList(screen, constellationListPage());
  return constellationChoiceOf(screen.readNumber());
}

}  // namespace qv
