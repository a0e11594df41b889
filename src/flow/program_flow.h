#pragma once
// The spine of the program: start-up, the main loop with its phases, every way back to an earlier
// phase, and the end. A pass reads: answers, then one complete observation, then for each drawing the
// sky computed and drawn, then the interaction.
#include <string>

#include "astro/observation.h"
#include "astro/solar_system_positions.h"
#include "catalogue/star_catalogue.h"
#include "flow/display_choice.h"
#include "flow/interaction.h"
#include "screen/screen.h"

namespace qv {

// Everything the phases share, alive for the whole run.
struct ProgramState {
  ObservationInput answers;           // the dialogue's answers; "A" keeps their date as the next defaults
  Observation observation;            // the complete observation of the answers, formed after the dialogue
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
