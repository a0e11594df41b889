#pragma once
// One eclipse seen from a place, as the chart's page and the command line's list tell it: the finder's
// answer taken into plain values, every moment read once on the clock of the place's zone (or GMT) in the
// forms the lists write it, and the minute whose chart shows the eclipse.
#include <optional>
#include <string>

#include "clock/zone_clock.h"
#include "eclipse_finder/eclipse_finder.h"
#include "moments/time_of_day.h"

namespace qv {

// The kind of an eclipse as seen from the place.
enum class EclipseKindHere { SolarPartial, SolarAnnular, SolarTotal, LunarPenumbral, LunarPartial, LunarTotal };

// The minute a chart is drawn for, as the dialogue takes it typed: the GMT date and the decimal hours of
// its time (hoursOfDay).
struct ChartMinute {
  CalendarDate date;
  float gmtHours = 0;
};

struct EclipseFacts {
  bool solar = true;
  EclipseKindHere kind = EclipseKindHere::SolarPartial;
  SolarEclipseKind globalSolarKind = SolarEclipseKind::Partial;  // for the whole Earth (solar)
  LunarEclipseKind globalLunarKind = LunarEclipseKind::Penumbral;  // for the whole Earth (lunar)
  ClockMoment greatest;                // greatest eclipse here (lunar: the Earth's, the same everywhere)
  HorizonPlace place;                  // of the Sun (solar) or the Moon (lunar) at greatest
  // Solar: the fraction of the Sun's diameter covered at greatest here; lunar: the umbral magnitude (the
  // penumbral one for an eclipse in the penumbra only).
  double magnitude = 0;
  std::optional<double> obscuration;         // solar: the fraction of the Sun's disc covered
  std::optional<double> penumbralMagnitude;  // lunar
  // The contacts here (the body may be below the horizon at some): solar C1, C2, C3, C4; lunar P1, U1, U2,
  // U3, U4, P4. "central" is totality or annularity (solar) and totality (lunar).
  std::optional<ClockMoment> begins, umbraBegins, centralBegins, centralEnds, umbraEnds, ends;
  double centralMinutes = 0;           // solar: how long totality or annularity lasts here
  ClockMoment seenFrom, seenTo;        // the part above the horizon
  bool risesEclipsed = false;
  bool setsEclipsed = false;
  bool inProgress = false;  // on at the place at the start of the list it stands in (begun before it)
  // The minute whose chart shows the eclipse: greatest eclipse, or where the body is below the horizon
  // then, the seen minute nearest to it.
  ChartMinute chartMinute;
};

// The eclipse with its moments on the zone's clock (GMT without one).
EclipseFacts eclipseFacts(const VisibleEclipse& eclipse, const std::optional<std::string>& zone);

// The Julian date of a GMT moment of the program's calendar.
double julianDateOfGmt(GmtMoment moment);

}  // namespace qv
