#pragma once
// The words an eclipse's values are told in, the same on the chart's page and in the command line's list:
// its kind as seen from the place, what of it is seen, and its dates and times as the program writes them.
#include <string>

#include "clock/clock_text.h"
#include "eclipse_facts/eclipse_facts.h"
#include "texts/texts.h"

namespace qv {

// "totale Sonnenfinsternis"
Text kindText(EclipseKindHere kind);

// "ganz", "bis Untergang": whether the body rises or sets during the eclipse.
Text seenText(const EclipseFacts& facts);

// A moment's date on its clock in the program's calendar, and in the Julian calendar where it lies before
// the reform: "12.08.2026", "10.01.1500".
std::string momentDate(const ZonedMoment& moment, Calendar calendar = Calendar::Gregorian);

// A moment's time on its clock to the minute: "20:27".
std::string momentMinute(const ZonedMoment& moment);

}  // namespace qv
