/*
 * Builds the complete Observation from the observer's answers in one call: the answers are copied
 * in, then each derived field is computed from them.
 */
#include "astro/observation.h"

namespace qv {

Observation completeObservation(const ObservationInput& input) {
  Observation observation;
  static_cast<ObservationInput&>(observation) = input;
  observation.yearDay = dayOfYear(input.day, input.month, input.year);
  // The sidereal times take the day of the year, so yearDay is set first.
  const SiderealTime sidereal =
      computeSiderealTime(observation.yearDay, input.year, input.gmtHours, input.longitude);
  observation.greenwichSiderealTime = sidereal.greenwich;
  observation.localSiderealTime = sidereal.local;
  observation.daysSinceEpoch = computeDaysSinceEpoch(input.day, input.month, input.year, input.gmtHours);
  return observation;
}

}  // namespace qv
