#pragma once
// The two questions before a drawing: figure lines or not, and the constellation from the numbered list.
#include "flow/display_choice.h"
#include "screen/screen.h"
#include "texts/language.h"

namespace qv {

// Asks "J" or "N" (in `language`) until one of them is given (upper-cased); true for "J".
bool askFigureLines(Screen& screen, Language language);

// Shows the numbered two-column list of constellations and returns the choice of the number typed (0 when
// empty).
ConstellationChoice askConstellation(Screen& screen, Language language);

}  // namespace qv
