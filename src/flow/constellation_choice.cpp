#include "flow/constellation_choice.h"

#include <string>
#include <string_view>

#include "catalogue/constellation_names.h"
#include "screen/text.h"
#include "views/constellation_list.h"
#include "views/dialogue_page.h"

namespace qv {

namespace {

std::string listEntry(int number) {
  return std::to_string(number) + " " + std::string(CONSTELLATION_NAMES[number].listEntry);
}

// Rows 2 to 29 of the list screen: constellations 1 to 28 on the left, 29 to 56 at the next text zone.
ConstellationListPage constellationListPage() {
  ConstellationListPage page;
  page.heading = "Sternbild w\x84hlen : 0 f\x81r alle Sterne und Planeten";
  for (int number = 1; number <= CONSTELLATION_NUMBERS; ++number) page.entries.push_back(listEntry(number));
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
    printQuestion(screen, "Sternbilder mit Linien (J) oder ohne (N) darstellen");
    const std::string answer = upperCase(screen.readText());
    if (answer == "J") return true;
    if (answer == "N") return false;
  }
}

ConstellationChoice askConstellation(Screen& screen) {
  drawConstellationList(screen, constellationListPage());
  return constellationChoiceOf(screen.readNumber());
}

}  // namespace qv
