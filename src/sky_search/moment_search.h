#pragma once
// Moments found by search: when a continuous quantity of time (an altitude less the horizon's, a separation
// less the sum of two radii) crosses zero, and when a quantity that falls and then rises (the distance of the
// Moon from the shadow's axis) is least. Times are any double scale (Julian days); `tolerance` is in its units.
// Each answer says whether it found its moment.
#include <algorithm>
#include <cmath>

#include "clock/time_units.h"

namespace qv {

// How closely the searches of the sky find their moments: a tenth of a second, in days.
inline constexpr double SEARCH_TOLERANCE_DAYS = daysOfSeconds(0.1);

// How a search ended.
enum class SearchStatus {
  Found,         // the moment lies within the tolerance of the answer
  NoBracket,     // the ends do not enclose a zero: the same sign at both, or a value that is no number
  NotConverged,  // the steps ran out before the bracket shrank to the tolerance
};

// A search's answer. `moment` is the moment found; after NotConverged the middle of the last bracket (within
// the bracket, not within the tolerance); after NoBracket it means nothing.
struct SearchResult {
  SearchStatus status;
  double moment;
  bool found() const { return status == SearchStatus::Found; }
};

// The steps either search takes at most: from a day to a microsecond takes the golden section 57 and the
// false position far fewer, so only a function that is no smooth function of time runs them out.
inline constexpr int SEARCH_STEPS = 200;

// A zero of f between a and b where f(a) and f(b) differ in sign (or one is zero): the Illinois form of the
// false position, which keeps the zero bracketed and converges about as fast as the secant.
template <class F>
SearchResult findCrossing(F f, double a, double b, double tolerance) {
  double fa = f(a);
  double fb = f(b);
  if (fa == 0) return {SearchStatus::Found, a};
  if (fb == 0) return {SearchStatus::Found, b};
  if (!std::isfinite(fa) || !std::isfinite(fb) || (fa < 0) == (fb < 0)) return {SearchStatus::NoBracket, 0};
  for (int step = 0; step < SEARCH_STEPS; ++step) {
    if (std::abs(b - a) <= tolerance) return {SearchStatus::Found, (a + b) / 2};
    double c = b - fb * (b - a) / (fb - fa);
    if (!(c > std::min(a, b) && c < std::max(a, b))) c = (a + b) / 2;  // rounding put it outside: bisect
    double fc = f(c);
    if (fc == 0) return {SearchStatus::Found, c};
    if (!std::isfinite(fc)) return {SearchStatus::NotConverged, c};
    if ((fc < 0) == (fb < 0)) {
      fa /= 2;  // a is kept again: its weight halved (the Illinois step), so that a moves too
    } else {
      a = b;
      fa = fb;
    }
    b = c;
    fb = fc;
  }
  return {std::abs(b - a) <= tolerance ? SearchStatus::Found : SearchStatus::NotConverged, (a + b) / 2};
}

// The moment of least f in [a, b] for an f that falls and then rises there (either part may be empty):
// golden-section search, which needs no derivative and shrinks the interval by 0.618 each step.
template <class F>
SearchResult findMinimum(F f, double a, double b, double tolerance) {
  constexpr double INVERSE_GOLDEN = 0.6180339887498949;  // (sqrt(5) - 1) / 2
  double c = b - INVERSE_GOLDEN * (b - a);
  double d = a + INVERSE_GOLDEN * (b - a);
  double fc = f(c);
  double fd = f(d);
  for (int step = 0; step < SEARCH_STEPS && std::abs(b - a) > tolerance; ++step) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - INVERSE_GOLDEN * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + INVERSE_GOLDEN * (b - a);
      fd = f(d);
    }
  }
  return {std::abs(b - a) <= tolerance ? SearchStatus::Found : SearchStatus::NotConverged, (a + b) / 2};
}

}  // namespace qv
