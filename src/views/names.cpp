#include "views/names.h"

#include "catalogue/constellation_names.h"

namespace qv {

const std::array<std::string_view, 7> WEEKDAY_NAMES = {
    " Sonntag", " Montag", " Dienstag", " Mittwoch", " Donnerstag", " Freitag", " Samstag",
};

void showConstellationAt(Screen& screen, CatalogueReader& catalogue, float rightAscension,
                         float declination) {
  float bestNumber = findNearestConstellation(catalogue, rightAscension, declination);
  std::string_view name;
  for (int number = 1; number <= CONSTELLATION_NUMBERS; ++number) {
    if (bestNumber == number) {
      name = CONSTELLATION_NAMES[number].shownName;
    }
  }
  screen.setTextPosition(3, 45);
  screen.printText(name);
  screen.endLine();
}

void printWeekday(Screen& screen, float dayNumber) {
  int i = weekdayIndex(dayNumber);
  if (i >= 0 && i <= 6) {
    screen.printText(WEEKDAY_NAMES[i]);
    screen.endLine();
  }
}

}  // namespace qv
