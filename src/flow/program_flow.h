#pragma once
// The spine of the program: start-up, the main loop with its phases, every way back to an earlier
// phase, and the end.
#include <string>

#include "astro/calendar.h"
#include "astro/sun_moon.h"
#include "catalogue/star_catalogue.h"
#include "flow/constellation_choice.h"
#include "flow/info_panel.h"
#include "screen/screen.h"

namespace qv {

// Everything the phases share, alive for the whole run.
struct ProgramState {
  Observation observation;
  DisplayChoice display;
  std::string closingAnswer;          // last answer to the closing question; "A" keeps the date defaults
  SolarSystemPositions solarSystem;   // of the last drawing with the solar system; Moon phase 0 before it
  MousePosition mouse;                // last left-button position, kept across drawings
  CatalogueReader catalogue;          // the one reading position of the star catalogue
};

// Runs the whole program on an opened screen: the introduction, then dialogue, choices, drawing and
// interaction until the user stops; ends through endProgram (which throws ProgramEnd).
[[noreturn]] void runProgram(Screen& screen);

}  // namespace qv
