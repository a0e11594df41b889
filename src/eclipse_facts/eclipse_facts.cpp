#include "eclipse_facts/eclipse_facts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "clock/time_units.h"

namespace qv {

namespace {

constexpr double MINUTE = 1.0 / MINUTES_PER_DAY;  // days

EclipseKindHere solarKindHere(SolarEclipseKind kind) {
  switch (kind) {
    case SolarEclipseKind::Total: return EclipseKindHere::SolarTotal;
    case SolarEclipseKind::Annular: return EclipseKindHere::SolarAnnular;
    default: return EclipseKindHere::SolarPartial;
  }
}

EclipseKindHere lunarKindHere(LunarEclipseKind kind) {
  switch (kind) {
    case LunarEclipseKind::Total: return EclipseKindHere::LunarTotal;
    case LunarEclipseKind::Partial: return EclipseKindHere::LunarPartial;
    default: return EclipseKindHere::LunarPenumbral;
  }
}

// The eclipse's moments in UT, as the finder gives them, before they are read on the clock.
struct EclipseMoments {
  double greatest = 0;
  std::optional<double> begins, umbraBegins, centralBegins, centralEnds, umbraEnds, ends;
  double seenFrom = 0, seenTo = 0;
};

std::optional<double> momentOf(const std::optional<EclipseContact>& contact) {
  if (!contact) return std::nullopt;
  return contact->moment;
}

// Where a moment of the eclipse stands above the horizon, to find the minute its chart shows.
struct Height {
  double moment;    // Julian date, UT
  double altitude;  // degrees, of the body's centre
};

std::vector<Height> heightsOf(std::initializer_list<std::optional<EclipseContact>> contacts) {
  std::vector<Height> heights;
  for (const auto& contact : contacts)
    if (contact) heights.push_back({contact->moment, contact->place.altitude});
  return heights;
}

// Where greatest eclipse stands among the heights in time order (added where the contacts lack it).
std::size_t placeOfGreatest(std::vector<Height>& heights, Height greatest) {
  auto at = std::lower_bound(heights.begin(), heights.end(), greatest,
                             [](const Height& a, const Height& b) { return a.moment < b.moment; });
  if (at == heights.end() || at->moment != greatest.moment) at = heights.insert(at, greatest);
  return static_cast<std::size_t>(at - heights.begin());
}

// The moment the centre crosses the horizon between two moments of the eclipse, the altitude taken as
// changing evenly between them (near the horizon it changes by about a degree in five minutes).
double horizonCrossing(Height below, Height above) {
  return below.moment + (above.moment - below.moment) * (0 - below.altitude) / (above.altitude - below.altitude);
}

// The whole minute whose chart shows the eclipse: greatest eclipse where the body's centre is up then (the
// chart draws a body whose centre stands above the horizon); else the whole minute after its centre has
// risen or before it sets, on the side nearer to greatest eclipse. `heights` are in time order.
double chartMinute(const std::vector<Height>& heights, std::size_t greatest) {
  const double at = heights[greatest].moment;
  if (heights[greatest].altitude >= 0) return std::round(at / MINUTE) * MINUTE;
  std::optional<double> best;
  for (std::size_t i = greatest; i + 1 < heights.size(); ++i)
    if (heights[i + 1].altitude >= 0) {
      best = std::ceil(horizonCrossing(heights[i], heights[i + 1]) / MINUTE) * MINUTE;
      break;
    }
  for (std::size_t i = greatest; i > 0; --i)
    if (heights[i - 1].altitude >= 0) {
      const double sets = std::floor(horizonCrossing(heights[i], heights[i - 1]) / MINUTE) * MINUTE;
      if (!best || at - sets < *best - at) best = sets;
      break;
    }
  return best.value_or(std::round(at / MINUTE) * MINUTE);
}

EclipseMoments takeSolar(EclipseFacts& facts, const LocalSolarEclipse& e) {
  facts.solar = true;
  facts.kind = solarKindHere(e.kindHere);
  facts.globalSolarKind = e.global.kind;
  if (e.greatest) facts.place = e.greatest->place;
  facts.magnitude = e.magnitude;
  facts.obscuration = e.obscuration;
  facts.centralMinutes = e.centralMinutes;
  EclipseMoments moments;
  moments.greatest = e.greatest ? e.greatest->moment : e.global.greatest;
  moments.begins = momentOf(e.c1);
  moments.centralBegins = momentOf(e.c2);
  moments.centralEnds = momentOf(e.c3);
  moments.ends = momentOf(e.c4);
  return moments;
}

EclipseMoments takeLunar(EclipseFacts& facts, const LocalLunarEclipse& e) {
  facts.solar = false;
  facts.kind = lunarKindHere(e.global.kind);
  facts.globalLunarKind = e.global.kind;
  if (e.greatest) facts.place = e.greatest->place;
  facts.magnitude = e.global.kind == LunarEclipseKind::Penumbral ? e.global.penumbralMagnitude : e.global.umbralMagnitude;
  facts.penumbralMagnitude = e.global.penumbralMagnitude;
  EclipseMoments moments;
  moments.greatest = e.greatest ? e.greatest->moment : e.global.greatest;
  moments.begins = momentOf(e.p1);
  moments.umbraBegins = momentOf(e.u1);
  moments.centralBegins = momentOf(e.u2);
  moments.centralEnds = momentOf(e.u3);
  moments.umbraEnds = momentOf(e.u4);
  moments.ends = momentOf(e.p4);
  return moments;
}

// Every moment of the eclipse read once on the clock, and the chart's minute on GMT's.
void readOnClock(EclipseFacts& facts, const EclipseMoments& moments, double chartUt, const ZoneClock& clock) {
  facts.greatest = clockMoment(moments.greatest, clock);
  facts.begins = clockMoment(moments.begins, clock);
  facts.umbraBegins = clockMoment(moments.umbraBegins, clock);
  facts.centralBegins = clockMoment(moments.centralBegins, clock);
  facts.centralEnds = clockMoment(moments.centralEnds, clock);
  facts.umbraEnds = clockMoment(moments.umbraEnds, clock);
  facts.ends = clockMoment(moments.ends, clock);
  facts.seenFrom = clockMoment(moments.seenFrom, clock);
  facts.seenTo = clockMoment(moments.seenTo, clock);
  const ClockReading chart = clockReading(chartUt, ZoneClock{}, ClockRounding::Minute);
  facts.chartMinute = {{static_cast<float>(chart.year), static_cast<float>(chart.month), static_cast<float>(chart.day)},
                       hoursOfDay({chart.hour, chart.minute})};
}

}  // namespace

EclipseFacts eclipseFacts(const VisibleEclipse& eclipse, const std::optional<std::string>& zone) {
  EclipseFacts facts;
  EclipseMoments moments;
  VisiblePart seen;
  std::vector<Height> heights;
  if (const auto* solar = std::get_if<LocalSolarEclipse>(&eclipse)) {
    moments = takeSolar(facts, *solar);
    seen = solar->visible;
    heights = heightsOf({solar->c1, solar->c2, solar->greatest, solar->c3, solar->c4});
  } else {
    const auto& lunar = std::get<LocalLunarEclipse>(eclipse);
    moments = takeLunar(facts, lunar);
    seen = lunar.visible;
    heights = heightsOf({lunar.p1, lunar.u1, lunar.u2, lunar.greatest, lunar.u3, lunar.u4, lunar.p4});
  }
  moments.seenFrom = seen.from;
  moments.seenTo = seen.to;
  facts.risesEclipsed = seen.risesEclipsed;
  facts.setsEclipsed = seen.setsEclipsed;
  const std::size_t greatest = placeOfGreatest(heights, {moments.greatest, facts.place.altitude});
  const double chartUt = chartMinute(heights, greatest);
  readOnClock(facts, moments, chartUt, ZoneClock{zone});
  return facts;
}

double julianDateOfGmt(GmtMoment moment) {
  return julianDateOf({static_cast<int>(moment.date.year), static_cast<int>(moment.date.month),
                       static_cast<int>(moment.date.day)},
                      moment.time.hours + moment.time.minutes / static_cast<double>(MINUTES_PER_HOUR));
}

}  // namespace qv
