#include "astro/eclipses.h"

#include "astro/numeric.h"

namespace qv {

EclipseState judgeEclipse(float distance) {
  if (distance < TOTAL_ECLIPSE_LIMIT) return EclipseState::TOTAL;
  if (distance < PARTIAL_ECLIPSE_LIMIT) return EclipseState::PARTIAL;
  return EclipseState::NONE;
}

LunarEclipseJudgement judgeLunarEclipse(float x, float y, float shadowX, float shadowY, float phase) {
  // Distance between the Moon and the centre of the Earth's shadow, in chart pixels.
  const float dx = x - shadowX;
  const float dy = y - shadowY;
  const float distance = static_cast<float>(
      squareRoot(static_cast<double>(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy)));
  if (!isFullMoonPhase(phase)) return {distance, EclipseState::NONE};
  return {distance, judgeEclipse(distance)};
}

SolarSystemView judgedSolarSystem(const Observation& observation) {
  SolarSystemView view;
  view.sky = computeSolarSystemSky(observation);
  const SolarSystemPositions& positions = view.sky.positions;
  view.solarEclipse = positions.sunMoonDistance <= SOLAR_ECLIPSE_LIMIT;
  const ChartPoint& moon = positions.moonChartPoint;
  const ChartPoint& shadow = positions.shadowChartPoint;
  view.lunarEclipse = judgeLunarEclipse(moon.x, moon.y, shadow.x, shadow.y, positions.moonPhase);
  return view;
}

}  // namespace qv
