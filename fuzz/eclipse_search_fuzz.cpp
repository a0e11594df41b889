// The eclipse finder at any place over any span within its years: every eclipse it answers is in time
// order with its contacts in order round the greatest moment and its visible part within them, and the
// next ones from a moment are as many as asked, or all there are before the years end. Any number read (a latitude of
// 1e39, a moment that is no number) is answered without a crash.
//
// Input: one line "LATITUDE LONGITUDE START SPAN_DAYS COUNT": START a fraction of the finder's years
// (0 to 1), SPAN_DAYS up to three years, COUNT up to 30; numbers beyond are folded into those ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"
#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/eclipse_order.h"
#include "fuzz_check.h"

namespace {

constexpr double LONGEST_SPAN = 3 * 365.25;  // days: longer spans only repeat the same work
constexpr int MOST_NEXT = 30;
constexpr double FEWER_ONLY_WITHIN = 40 * 365.25;  // days before the end of the years

// A number folded into [0, limit) (nothing stays nothing).
double folded(double value, double limit) {
  const double rest = std::fmod(std::fabs(value), limit);
  return std::isfinite(rest) ? rest : 0;
}

void checkList(const std::vector<qv::VisibleEclipse>& list) {
  double previous = -1e300;
  for (const qv::VisibleEclipse& eclipse : list) {
    QV_FUZZ_CHECK(qv::contactsInOrder(eclipse));
    QV_FUZZ_CHECK(qv::greatestMoment(eclipse) >= previous);
    QV_FUZZ_CHECK(qv::preciseSkyCoversMoment(qv::greatestMoment(eclipse)));
    previous = qv::greatestMoment(eclipse);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  const double latitude = input.nextFloat(), longitude = input.nextFloat();
  const double start = input.nextFloat(), span = input.nextFloat();
  const int count = static_cast<int>(folded(input.nextInt(), MOST_NEXT + 1));
  const qv::EclipseObserver observer{latitude, longitude};
  const bool sane = std::fabs(latitude) <= 90 && std::fabs(longitude) <= 360;
  const double years = qv::PRECISE_END_MOMENT - qv::PRECISE_FIRST_MOMENT;
  const double from = qv::PRECISE_FIRST_MOMENT + folded(start, 1) * years;
  const double to = from + folded(span, LONGEST_SPAN);

  const auto visible = qv::findVisibleEclipses(observer, from, to);
  if (sane) checkList(visible);
  const auto next = qv::nextVisibleEclipses(observer, from, count);
  if (sane) {
    checkList(next);
    // Fewer than asked only where the years end first: every place sees a lunar eclipse a year or more,
    // so that is within the last decades, and a search to the end finds no more.
    if (static_cast<int>(next.size()) < count) {
      QV_FUZZ_CHECK(from > qv::PRECISE_END_MOMENT - FEWER_ONLY_WITHIN);
      QV_FUZZ_CHECK(qv::findVisibleEclipses(observer, from, qv::PRECISE_END_MOMENT).size() == next.size());
    }
  }
  return 0;
}
