#include "eclipse_facts/eclipse_words.h"

namespace qv {

Text kindText(EclipseKindHere kind) {
  switch (kind) {
    case EclipseKindHere::SolarPartial: return Text::SOLAR_PARTIAL_HERE;
    case EclipseKindHere::SolarAnnular: return Text::SOLAR_ANNULAR_HERE;
    case EclipseKindHere::SolarTotal: return Text::SOLAR_TOTAL_HERE;
    case EclipseKindHere::LunarPenumbral: return Text::LUNAR_PENUMBRAL_HERE;
    case EclipseKindHere::LunarPartial: return Text::LUNAR_PARTIAL_HERE;
    case EclipseKindHere::LunarTotal: return Text::LUNAR_TOTAL_HERE;
  }
  return Text::SOLAR_PARTIAL_HERE;
}

Text seenText(const EclipseFacts& facts) {
  if (facts.risesEclipsed && facts.setsEclipsed) return Text::SEEN_RISING_AND_SETTING;
  if (facts.risesEclipsed) return Text::SEEN_RISING;
  if (facts.setsEclipsed) return Text::SEEN_SETTING;
  return Text::SEEN_WHOLE;
}

}  // namespace qv
