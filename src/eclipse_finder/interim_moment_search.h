#pragma once
// Root and minimum of a function of time on an interval.
#include <cmath>
#include <optional>

namespace qv {

// A root of a continuous function with f(a), f(b) of opposite signs, to within tol, by false position with
// the Illinois halving; nothing if the signs do not differ.
template <class F>
std::optional<double> findCrossing(F f, double a, double b, double tol) {
  double fa = f(a), fb = f(b);
  if (fa == 0) return a;
  if (fb == 0) return b;
  if ((fa < 0) == (fb < 0) || std::isnan(fa) || std::isnan(fb)) return std::nullopt;
  int side = 0;
  for (int round = 0; round < 200 && std::fabs(b - a) > tol; ++round) {
    const double c = (a * fb - b * fa) / (fb - fa);
    const double fc = f(c);
    if (fc == 0) return c;
    if ((fc < 0) == (fb < 0)) {
      b = c, fb = fc;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = c, fa = fc;
      if (side == 1) fb /= 2;
      side = 1;
    }
  }
  return (a + b) / 2;
}

// The minimum of a function unimodal on [a, b], to within tol, by golden section.
template <class F>
double findMinimum(F f, double a, double b, double tol) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > tol) {
    if (fc < fd) {
      b = d, d = c, fd = fc;
      c = b - ratio * (b - a), fc = f(c);
    } else {
      a = c, c = d, fc = fd;
      d = a + ratio * (b - a), fd = f(d);
    }
  }
  return (a + b) / 2;
}

}  // namespace qv
