#include "sky_search/crossings.h"

#include <algorithm>
#include <cmath>

#include "sky_search/moment_search.h"

namespace qv {

std::vector<Crossing> crossingsOf(const TimeFunction& f, double from, double to, double step) {
  // Samples one step beyond either end, so that a turn at an end of the interval is seen too.
  const int steps = static_cast<int>(std::ceil((to - from) / step)) + 2;
  std::vector<double> times, values;
  times.reserve(steps + 1);
  values.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    times.push_back(std::min(from + (i - 1) * step, to + step));
    values.push_back(f(times.back()));
  }
  std::vector<Crossing> found;
  const auto add = [&](double a, double b) {
    if (const SearchResult crossing = findCrossing(f, a, b, SEARCH_TOLERANCE_DAYS);
        crossing.found() && crossing.moment >= from && crossing.moment < to)
      found.push_back({crossing.moment, f(a) < 0});
  };
  for (int i = 0; i + 1 <= steps; ++i) {
    if ((values[i] < 0) != (values[i + 1] < 0)) add(times[i], times[i + 1]);
  }
  for (int i = 1; i + 1 <= steps; ++i) {
    const bool turns = (values[i] - values[i - 1]) * (values[i + 1] - values[i]) < 0;
    const bool sameSide = (values[i - 1] < 0) == (values[i] < 0) && (values[i] < 0) == (values[i + 1] < 0);
    // A smooth turn passes its nearest sample by less than the samples' two differences (a parabola's by a
    // quarter of one): farther from zero, it cannot reach zero.
    const bool nearZero =
        std::abs(values[i]) <= std::abs(values[i] - values[i - 1]) + std::abs(values[i + 1] - values[i]);
    if (!turns || !sameSide || !nearZero) continue;
    // The turning point itself: a maximum below zero or a minimum above it may cross in between.
    const double sign = values[i] > values[i - 1] ? -1 : 1;
    const SearchResult turn = findMinimum([&](double t) { return sign * f(t); }, times[i - 1], times[i + 1],
                                          SEARCH_TOLERANCE_DAYS);
    if (!turn.found() || (f(turn.moment) < 0) == (values[i] < 0)) continue;
    add(times[i - 1], turn.moment);
    add(turn.moment, times[i + 1]);
  }
  std::sort(found.begin(), found.end(), [](const Crossing& a, const Crossing& b) { return a.moment < b.moment; });
  return found;
}

std::vector<TimeSpan> spansAbove(const TimeFunction& f, double from, double to, double step) {
  std::vector<TimeSpan> spans;
  bool above = f(from) >= 0;
  double start = from;
  for (const Crossing& crossing : crossingsOf(f, from, to, step)) {
    if (crossing.upward) {
      start = crossing.moment;
      above = true;
    } else if (above) {
      spans.push_back({start, crossing.moment});
      above = false;
    }
  }
  if (above) spans.push_back({start, to});
  return spans;
}

}  // namespace qv
