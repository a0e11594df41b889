// Tonight's and a month's or a year's astronomy at any place (the poles and the date line included) on
// any day of the almanac's years: every time listed lies in the night or the span asked; rising, transit
// and setting come in order where all three exist and the body rises before it sets (below 60 degrees of
// latitude, where the day's highest point lies within minutes of the meridian); a body above or below the
// horizon all day has neither rising nor setting; the twilights of the evening and of the morning come in
// their order; the quarters follow each other new, first, full, last, 5 to 10 days apart.
//
// Input: one line "LATITUDE LONGITUDE DAYS MONTHS": the place, the night (from the place's mean noon of
// the date DAYS after 1000-01-02, within the almanac's years less the last), and how many months of
// quarters (1 to 12). Numbers out of range are brought into it (latitude clamped, longitude and day wrapped).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "almanac/almanac.h"
#include "clock/calendar.h"
#include "precise_sky/precise_years.h"
#include "fuzz_check.h"

namespace {

constexpr qv::SolarBody BODIES[] = {qv::SolarBody::Sun,     qv::SolarBody::Moon,    qv::SolarBody::Mercury,
                                    qv::SolarBody::Venus,   qv::SolarBody::Mars,    qv::SolarBody::Jupiter,
                                    qv::SolarBody::Saturn,  qv::SolarBody::Uranus,  qv::SolarBody::Neptune};
constexpr double ORDERED_LATITUDE = 60;

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A value brought into [low, high) by whole turns. The remainder of fmod is exact even for values far
// beyond the span (-1e31 days), where subtracting whole turns would lose every digit.
double wrapped(double value, double low, double high) {
  const double span = high - low;
  double turned = std::fmod(value - low, span);
  if (turned < 0) turned += span;
  return turned < span ? low + turned : low;  // a remainder just below 0 rounds up to the span itself
}

bool within(std::optional<double> moment, double from, double to) {
  return !moment || (*moment >= from && *moment < to);
}

bool ordered(std::initializer_list<std::optional<double>> moments) {
  std::optional<double> last;
  for (const std::optional<double>& moment : moments) {
    if (!moment) continue;
    if (last && *moment < *last) return false;
    last = moment;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  const double latitude = std::clamp(finiteOr(input.nextFloat(), 0), -90.0, 90.0);
  const double longitude = wrapped(finiteOr(input.nextFloat(), 0), -180, 180);
  // The first day whose night the almanac covers, and the last from which a year of quarters stays within.
  const double first = qv::julianDateOf({1000, 1, 2}), last = qv::julianDateOf({2999, 12, 1});
  const double days = std::floor(wrapped(finiteOr(input.nextFloat(), 0), 0, last - first));
  const qv::CivilDate date = qv::dayOfJulianDate(first + days).day;
  const double evening = qv::meanNoonOf(date.year, date.month, date.day, longitude);
  const int months = std::clamp(input.nextInt(), 1, 12);
  const qv::AlmanacObserver observer{latitude, longitude};
  QV_FUZZ_CHECK(qv::almanacCovers(observer) && qv::preciseSkyCoversMoment(evening));
  const double morning = evening + 1;

  for (const qv::SolarBody body : BODIES) {
    const qv::BodyDay day = qv::bodyDay(body, observer, evening, morning);
    const std::optional<double> transit = day.transit ? std::optional(day.transit->moment) : std::nullopt;
    QV_FUZZ_CHECK(within(day.rise, evening, morning) && within(day.set, evening, morning) &&
                  within(transit, evening, morning));
    QV_FUZZ_CHECK((day.state == qv::HorizonState::Crosses) == (day.rise || day.set));
    if (day.transit) QV_FUZZ_CHECK(std::abs(day.transit->altitude) <= 90);
    if (std::abs(latitude) < ORDERED_LATITUDE && day.rise && transit && day.set && *day.rise < *day.set)
      QV_FUZZ_CHECK(*day.rise < *transit && *transit < *day.set);
    if (body != qv::SolarBody::Sun && body != qv::SolarBody::Moon) {
      for (const qv::TimeSpan& span : qv::darkSkyVisibility(body, observer, evening).spans)
        QV_FUZZ_CHECK(span.from >= evening && span.from < span.to && span.to <= morning);
    }
  }

  const qv::Twilight night = qv::twilightOfNight(observer, evening);
  for (const std::optional<double>& moment :
       {night.sunset, night.civilEnd, night.nauticalEnd, night.astronomicalEnd, night.astronomicalBegin,
        night.nauticalBegin, night.civilBegin, night.sunrise})
    QV_FUZZ_CHECK(within(moment, evening, morning));
  QV_FUZZ_CHECK(ordered({night.sunset, night.civilEnd, night.nauticalEnd, night.astronomicalEnd}));
  QV_FUZZ_CHECK(ordered({night.astronomicalBegin, night.nauticalBegin, night.civilBegin, night.sunrise}));

  const std::optional<qv::MoonState> moon = qv::moonStateAt(evening);
  QV_FUZZ_CHECK(moon.has_value());
  QV_FUZZ_CHECK(moon->illuminatedFraction >= 0 && moon->illuminatedFraction <= 1);
  QV_FUZZ_CHECK(moon->ageDays >= 0 && moon->ageDays < 30 && moon->elongation >= 0 && moon->elongation < 360);

  const double spanEnd = evening + months * 30.6;
  const std::vector<qv::MoonQuarter> quarters = qv::moonQuarters(evening, spanEnd);
  QV_FUZZ_CHECK(quarters.size() >= static_cast<std::size_t>(months) * 3);
  for (std::size_t i = 0; i < quarters.size(); ++i) {
    QV_FUZZ_CHECK(quarters[i].moment >= evening && quarters[i].moment < spanEnd);
    if (i == 0) continue;
    const double apart = quarters[i].moment - quarters[i - 1].moment;
    QV_FUZZ_CHECK(apart > 5 && apart < 10);
    QV_FUZZ_CHECK(static_cast<int>(quarters[i].kind) == (static_cast<int>(quarters[i - 1].kind) + 1) % 4);
  }
  return 0;
}
