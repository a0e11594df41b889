#pragma once
// Moments found by search: when a continuous quantity of time (an altitude less the horizon's, a separation
// less the sum of two radii) crosses zero, and when a quantity that falls and then rises (the distance of the
// Moon from the shadow's axis) is least. Times are any double scale (Julian days); `tolerance` is in its units.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qv {

// A zero of f between a and b where f(a) and f(b) differ in sign (or one is zero): the Illinois form of the
// false position, which keeps the zero bracketed and converges about as fast as the secant. Nothing when the
// signs do not differ or a value is no number.
template <class F>
std::optional<double> findCrossing(F f, double a, double b, double tolerance) {
  double fa = f(a);
  double fb = f(b);
  if (fa == 0) return a;
  if (fb == 0) return b;
  if (!std::isfinite(fa) || !std::isfinite(fb) || (fa < 0) == (fb < 0)) return std::nullopt;
  for (int step = 0; step < 200 && std::abs(b - a) > tolerance; ++step) {
    double c = b - fb * (b - a) / (fb - fa);
    if (!(c > std::min(a, b) && c < std::max(a, b))) c = (a + b) / 2;  // rounding put it outside: bisect
    double fc = f(c);
    if (fc == 0 || !std::isfinite(fc)) return c;
    if ((fc < 0) == (fb < 0)) {
      fa /= 2;  // a is kept again: its weight halved (the Illinois step), so that a moves too
    } else {
      a = b;
      fa = fb;
    }
    b = c;
    fb = fc;
  }
  return (a + b) / 2;
}

// The moment of least f in [a, b] for an f that falls and then rises there (either part may be empty):
// golden-section search, which needs no derivative and shrinks the interval by 0.618 each step.
template <class F>
double findMinimum(F f, double a, double b, double tolerance) {
  constexpr double INVERSE_GOLDEN = 0.6180339887498949;  // (sqrt(5) - 1) / 2
  double c = b - INVERSE_GOLDEN * (b - a);
  double d = a + INVERSE_GOLDEN * (b - a);
  double fc = f(c);
  double fd = f(d);
  for (int step = 0; step < 200 && std::abs(b - a) > tolerance; ++step) {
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
  return (a + b) / 2;
}

}  // namespace qv
