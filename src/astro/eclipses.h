#pragma once
// The eclipses a drawing shows, judged on the chart before anything is drawn: a solar eclipse when the
// Moon comes close to the Sun, a lunar one when a full Moon stands in the Earth's shadow.
#include "astro/observation.h"
#include "astro/solar_system_sky.h"

namespace qv {

// The Moon is this close to the Sun or closer (degrees): a solar eclipse is under way.
inline constexpr float SOLAR_ECLIPSE_LIMIT = 0.5624f;

// Distance between the Moon and the shadow centre, in chart units, below which a full Moon is in total /
// partial eclipse.
inline constexpr int TOTAL_ECLIPSE_LIMIT = 1;
inline constexpr float PARTIAL_ECLIPSE_LIMIT = 2.2f;

// A phase number beyond this, either way, is the full Moon (the phase runs from -10 to 10).
inline constexpr float NEARLY_FULL_PHASE = 9.9f;

// Whether a phase number shows the full Moon; not a number shows none.
inline bool isFullMoonPhase(float phase) { return phase > NEARLY_FULL_PHASE || phase < -NEARLY_FULL_PHASE; }

enum class EclipseState { NONE = 0, PARTIAL = 1, TOTAL = 2 };

// How deep a Moon at `distance` chart units from the shadow centre stands in the shadow.
EclipseState judgeEclipse(float distance);

// What the sky Moon at chart offsets (x, y) shows of a lunar eclipse: its distance from the shadow centre
// (shadowX, shadowY) in chart pixels, and the state, which is NONE unless the phase number is the full
// Moon's.
struct LunarEclipseJudgement {
  float distance;
  EclipseState state;
};
LunarEclipseJudgement judgeLunarEclipse(float x, float y, float shadowX, float shadowY, float phase);

// The solar system of a drawing with both eclipse verdicts, judged before anything is drawn.
struct SolarSystemView {
  SolarSystemSky sky;
  bool solarEclipse = false;              // the Moon within SOLAR_ECLIPSE_LIMIT degrees of the Sun
  LunarEclipseJudgement lunarEclipse{};   // the Moon against the centre of the Earth's shadow
};

// The model's solar system of the observation and what it shows of eclipses: a solar eclipse when the
// Moon comes within SOLAR_ECLIPSE_LIMIT of the Sun, a lunar one when a full Moon stands in the Earth's
// shadow.
SolarSystemView judgedSolarSystem(const Observation& observation);

}  // namespace qv
