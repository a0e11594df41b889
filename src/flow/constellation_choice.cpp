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

std::string listEntry(int number, Language language) {
  return std::to_string(number) + " " + screenListEntry(number, language);
}

// Rows 2 to 29 of the list screen: constellations 1 to 28 on the left, 29 to 56 at the next text zone.
ConstellationListPage constellationListPage(Language language) {
  ConstellationListPage page;
  page.heading = screenText(Text::CHOOSE_CONSTELLATION, language);
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) page.entries.push_back(listEntry(number, language));
  return page;
}

}  // namespace

ConstellationChoice constellationChoiceOf(float answer) {
  if (answer == 0) return {SkyScope::ALL_STARS_AND_PLANETS, answer};
  if (answer == 56) return {SkyScope::PLANETS_ONLY, answer};
  return {SkyScope::ONE_CONSTELLATION, answer};
}

bool askFigureLines(Screen& screen, Language language) {
  screen.clearScreen();
  for (;;) {
    printQuestion(screen, screenText(Text::ASK_FIGURE_LINES, language));
    const std::string answer = screen.readAnswer();
    if (answer == screenText(Text::ANSWER_YES, language)) return true;
    if (answer == screenText(Text::ANSWER_NO, language)) return false;
  }
}

ConstellationChoice askConstellation(Screen& screen, Language language) {
  drawConstellationList(screen, constellationListPage(language));
  return constellationChoiceOf(screen.readNumber());
}

}  // namespace qv
