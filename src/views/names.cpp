#include "views/names.h"

namespace qv {

const std::array<std::string_view, 7> WEEKDAY_NAMES = {
    " Sonntag", " Montag", " Dienstag", " Mittwoch", " Donnerstag", " Freitag", " Samstag",
};

void printWeekday(Screen& screen, float dayNumber) {
  int i = weekdayIndex(dayNumber);
  if (i >= 0 && i <= 6) {
    screen.printText(WEEKDAY_NAMES[i]);
    screen.endLine();
  }
}

}  // namespace qv
