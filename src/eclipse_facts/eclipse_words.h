#pragma once
// The words an eclipse's values are told in, the same on the chart's page and in the command line's list:
// its kind as seen from the place and what of it is seen (its dates and times come written with its moments).
#include "eclipse_facts/eclipse_facts.h"
#include "texts/texts.h"

namespace qv {

// "totale Sonnenfinsternis"
Text kindText(EclipseKindHere kind);

// "ganz", "bis Untergang": whether the body rises or sets during the eclipse.
Text seenText(const EclipseFacts& facts);

}  // namespace qv
