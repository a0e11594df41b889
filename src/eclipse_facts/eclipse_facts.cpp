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

std::optional<ZonedMoment> zoned(const std::optional<EclipseContact>& contact, const std::optional<std::string>& zone) {
  if (!contact) return std::nullopt;
  return zonedMoment(contact->moment, ZoneClock{zone});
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

ChartMinute chartMinuteOf(double ut) {
  const ClockReading clock = clockReading(ut, ZoneClock{}, ClockRounding::Minute);
  return {{static_cast<float>(clock.year), static_cast<float>(clock.month), static_cast<float>(clock.day)},
          hoursOfDay({clock.hour, clock.minute})};
}

void takeSolar(EclipseFacts& facts, const LocalSolarEclipse& e, const std::optional<std::string>& zone) {
  facts.solar = true;
  facts.kind = solarKindHere(e.kindHere);
  facts.globalSolarKind = e.global.kind;
  facts.greatest = zonedMoment(e.greatest ? e.greatest->moment : e.global.greatest, ZoneClock{zone});
  if (e.greatest) facts.place = e.greatest->place;
  facts.magnitude = e.magnitude;
  facts.obscuration = e.obscuration;
  facts.begins = zoned(e.c1, zone);
  facts.centralBegins = zoned(e.c2, zone);
  facts.centralEnds = zoned(e.c3, zone);
  facts.ends = zoned(e.c4, zone);
  facts.centralMinutes = e.centralMinutes;
}

void takeLunar(EclipseFacts& facts, const LocalLunarEclipse& e, const std::optional<std::string>& zone) {
  facts.solar = false;
  facts.kind = lunarKindHere(e.global.kind);
  facts.globalLunarKind = e.global.kind;
  facts.greatest = zonedMoment(e.greatest ? e.greatest->moment : e.global.greatest, ZoneClock{zone});
  if (e.greatest) facts.place = e.greatest->place;
  facts.magnitude = e.global.kind == LunarEclipseKind::Penumbral ? e.global.penumbralMagnitude : e.global.umbralMagnitude;
  facts.penumbralMagnitude = e.global.penumbralMagnitude;
  facts.begins = zoned(e.p1, zone);
  facts.umbraBegins = zoned(e.u1, zone);
  facts.centralBegins = zoned(e.u2, zone);
  facts.centralEnds = zoned(e.u3, zone);
  facts.umbraEnds = zoned(e.u4, zone);
  facts.ends = zoned(e.p4, zone);
}

}  // namespace

EclipseFacts eclipseFacts(const VisibleEclipse& eclipse, const std::optional<std::string>& zone) {
  EclipseFacts facts;
  VisiblePart seen;
  std::vector<Height> heights;
  if (const auto* solar = std::get_if<LocalSolarEclipse>(&eclipse)) {
    takeSolar(facts, *solar, zone);
    seen = solar->visible;
    heights = heightsOf({solar->c1, solar->c2, solar->greatest, solar->c3, solar->c4});
  } else {
    const auto& lunar = std::get<LocalLunarEclipse>(eclipse);
    takeLunar(facts, lunar, zone);
    seen = lunar.visible;
    heights = heightsOf({lunar.p1, lunar.u1, lunar.u2, lunar.greatest, lunar.u3, lunar.u4, lunar.p4});
  }

  facts.seenFrom = zonedMoment(seen.from, ZoneClock{zone});
  facts.seenTo = zonedMoment(seen.to, ZoneClock{zone});
  facts.risesEclipsed = seen.risesEclipsed;
  facts.setsEclipsed = seen.setsEclipsed;
  const std::size_t greatest = placeOfGreatest(heights, {facts.greatest.ut, facts.place.altitude});
  facts.chartMinute = chartMinuteOf(chartMinute(heights, greatest));
  return facts;
}

double julianDateOfGmt(GmtMoment moment) {
  return julianDateOf({static_cast<int>(moment.date.year), static_cast<int>(moment.date.month),
                       static_cast<int>(moment.date.day)},
                      moment.time.hours + moment.time.minutes / static_cast<double>(MINUTES_PER_HOUR));
}

}  // namespace qv
