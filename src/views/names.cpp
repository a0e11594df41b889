#include "views/names.h"

namespace qv {

void printWeekday(Screen& screen, float dayNumber, const WeekdayNames& names) {
  int i = weekdayIndex(dayNumber);
  if (i >= 0 && i <= 6) {
    screen.printText(names[static_cast<std::size_t>(i)]);
    screen.endLine();
  }
}

}  // namespace qv
