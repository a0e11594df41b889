#pragma once
// What the next drawing shows: constellation figures with or without lines, and which constellation
// (or the whole sky, or the solar system alone).
#include <optional>

#include "catalogue/star_catalogue.h"

namespace qv {

enum class SkyScope {
  ALL_STARS_AND_PLANETS,  // every star and the solar system (answer 0)
  ONE_CONSTELLATION,      // the stars whose catalogue number is the answer (none for 5.5, 57 or -3)
  PLANETS_ONLY,           // the solar system without stars (answer 56)
};

struct ConstellationChoice {
  SkyScope scope = SkyScope::ALL_STARS_AND_PLANETS;
  float constellation = 0;  // the number typed, compared exactly with the catalogue's (ONE_CONSTELLATION)
};

// The pages the chart can show instead of the sky: the night of its date (key N), the Moon's phases of its
// month (key M).
enum class AlmanacPageKind { Tonight, MoonMonth };

struct DisplayChoice {
  bool showFigureLines = false;  // figures joined by lines, or stars only
  ConstellationChoice constellation;
  bool preciseSky = false;       // the bodies and stars of the modern ephemeris instead of the model's
  bool comparingSkies = false;   // the model's sky with the precise places of the bodies as rings
  std::optional<AlmanacPageKind> almanacPage;  // shown instead of the chart until Esc
};

// The choice a typed answer to the constellation list makes: 0 all, 56 planets only, any other number one
// constellation by that number.
ConstellationChoice constellationChoiceOf(float answer);

// Whether a drawing of the choice shows the solar system.
inline bool drawsSolarSystem(const ConstellationChoice& choice) { return choice.scope != SkyScope::ONE_CONSTELLATION; }

// Whether a drawing of the choice shows the star of the record.
inline bool showsStar(const ConstellationChoice& choice, const StarRecord& record) {
  switch (choice.scope) {
    case SkyScope::ALL_STARS_AND_PLANETS: return true;
    case SkyScope::ONE_CONSTELLATION: return record.constellation == choice.constellation;
    case SkyScope::PLANETS_ONLY: return false;
  }
  return false;
}

}  // namespace qv
