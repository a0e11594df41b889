#include "eclipse_facts/eclipse_facts.h"

#include <cmath>
#include <cstdint>

#include "local_time/local_time.h"
#include "moments/local_moment.h"

namespace qv {

namespace {

constexpr double SECONDS_PER_DAY = 86400;
constexpr double MINUTE = 1.0 / 1440;           // days
constexpr double UNIX_EPOCH = 2440587.5;        // 1970-01-01 0h UT as a Julian date
constexpr double GREGORIAN_REFORM = 2299160.5;  // 15.10.1582 0h, the first day of the Gregorian calendar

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
  return zonedMoment(contact->moment, zone);
}

// The whole minute whose chart shows the eclipse: greatest eclipse when the body is up, else the first
// whole minute after it rises (before greatest) or the last before it sets.
double chartMinute(double greatest, double altitude, const VisiblePart& seen) {
  if (altitude >= 0 || seen.to <= seen.from) return std::round(greatest / MINUTE) * MINUTE;
  if (seen.to <= greatest) return std::floor(seen.to / MINUTE) * MINUTE;
  return std::ceil(seen.from / MINUTE) * MINUTE;
}

ChartMinute chartMinuteOf(double ut) {
  const ClockMoment clock = clockMomentOf(ut, 60);
  return {{static_cast<float>(clock.year), static_cast<float>(clock.month), static_cast<float>(clock.day)},
          hoursOfDay({clock.hour, clock.minute})};
}

void takeSolar(EclipseFacts& facts, const LocalSolarEclipse& e, const std::optional<std::string>& zone) {
  facts.solar = true;
  facts.kind = solarKindHere(e.kindHere);
  facts.globalSolarKind = e.global.kind;
  facts.greatest = zonedMoment(e.greatest ? e.greatest->moment : e.global.greatest, zone);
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
  facts.greatest = zonedMoment(e.greatest ? e.greatest->moment : e.global.greatest, zone);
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

ClockMoment clockOf(const ZonedMoment& moment, int stepSeconds, Calendar calendar) {
  return clockMomentOf(moment.ut + moment.offsetSeconds / SECONDS_PER_DAY, stepSeconds, calendar);
}

bool beforeGregorianReform(const ZonedMoment& moment) {
  return moment.ut + moment.offsetSeconds / SECONDS_PER_DAY < GREGORIAN_REFORM;
}

ZonedMoment zonedMoment(double ut, const std::optional<std::string>& zone) {
  if (zone) {
    const auto utcSeconds = static_cast<std::int64_t>(std::floor((ut - UNIX_EPOCH) * SECONDS_PER_DAY + 0.5));
    if (const std::optional<ZoneOffset> offset = zoneOffsetAt(*zone, utcSeconds))
      return {ut, static_cast<int>(offset->seconds), offsetAbbreviation(offset->seconds, offset->abbreviation)};
  }
  return {ut, 0, "GMT"};
}

EclipseFacts eclipseFacts(const VisibleEclipse& eclipse, const std::optional<std::string>& zone) {
  EclipseFacts facts;
  VisiblePart seen;
  if (const auto* solar = std::get_if<LocalSolarEclipse>(&eclipse)) {
    takeSolar(facts, *solar, zone);
    seen = solar->visible;
  } else {
    takeLunar(facts, std::get<LocalLunarEclipse>(eclipse), zone);
    seen = std::get<LocalLunarEclipse>(eclipse).visible;
  }
  facts.seenFrom = zonedMoment(seen.from, zone);
  facts.seenTo = zonedMoment(seen.to, zone);
  facts.risesEclipsed = seen.risesEclipsed;
  facts.setsEclipsed = seen.setsEclipsed;
  facts.chartMinute = chartMinuteOf(chartMinute(facts.greatest.ut, facts.place.altitude, seen));
  return facts;
}

double julianDateOfGmt(GmtMoment moment) {
  return julianDateOf(static_cast<int>(moment.date.year), static_cast<int>(moment.date.month),
                      static_cast<int>(moment.date.day), moment.time.hours + moment.time.minutes / 60.0);
}

}  // namespace qv
