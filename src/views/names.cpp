#include "views/names.h"

#include "texts/texts.h"

namespace qv {

void printWeekday(Screen& screen, float dayNumber) {
  int i = weekdayIndex(dayNumber);
  if (i >= 0 && i <= 6) {
    screen.printText(screenWeekday(i, screen.language()));
    screen.endLine();
  }
}

}  // namespace qv
