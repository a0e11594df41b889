// The noon a night is searched from, and the observers the almanac answers for.
#include <cmath>

#include "almanac/almanac.h"
#include "clock/calendar.h"

namespace qv {

double meanNoonOf(int year, int month, int day, double longitude) {
  constexpr double NOON = 12;             // hours
  constexpr double DEGREES_PER_DAY = 360;  // the mean Sun's turn
  return julianDateOf({year, month, day}, NOON) - longitude / DEGREES_PER_DAY;
}

bool almanacCovers(AlmanacObserver observer) {
  return std::abs(observer.latitude) <= 90 && std::isfinite(observer.longitude);
}

}  // namespace qv
