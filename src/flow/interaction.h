#pragma once
// What follows every drawing: the click-to-name loop until Esc, then the closing question.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "chart_keys/chart_keys.h"
#include "flow/running_time.h"
#include "moments/time_step.h"
#include "screen/screen.h"
#include "texts/language.h"
#include "views/chart_page.h"

namespace qv {

// Screen position of the last mouse event seen with the left button down; (0, 0) before the first one.
// Kept across drawings.
struct MousePosition {
  float x = 0;
  float y = 0;
};

// How long the interaction loop idles, at most, when neither a key nor a mouse event is waiting. The wait
// ends at once on a key, a mouse event or the window closing, so a long one loses nothing and keeps the
// idle chart at about one wake-up a second.
inline constexpr int IDLE_WAIT_MILLISECONDS = 1000;

// The name of the constellation nearest to the clicked point when the point is above the horizon of the
// observation (empty when no star is near enough), in `language`, or nothing below the horizon.
std::optional<std::string_view> clickedConstellationName(CatalogueReader& catalogue, const Observation& observation,
                                                         MousePosition click, Language language);

// What ends the interaction with one drawing: Esc leaves the chart; a time step key, or a frame of running
// time that has come due, moves the moment by `step` and asks for the chart of the new moment; "G"
// switches between the model's sky and the precise one, "V" shows the precise places as rings over the
// model's sky and back; "N" and "M" ask for the page of the night and of the Moon's month; "F" asks for
// the page of the next eclipses seen from the place.
// model's sky and back. "D" shows the picture in the print palette and back, without ending it.
struct ChartAction {
  enum class Kind { Leave, Step, Frame, SwitchSky, CompareSkies, Tonight, MoonMonth, ListEclipses };
  Kind kind = Kind::Leave;
  SkyStep step;
};

// The moment's step of a step key's action: an hour or a day, later or earlier; nothing for other actions.
std::optional<SkyStep> chartStepOf(ChartKeyAction action);

// Names the constellation nearest to the last left click in the page's name field until Esc, a time step
// key or, while time runs, the next frame at `frameDue`. The space bar starts and stops running time and,
// while it runs, "+", "-" and "R" change its step (`running` keeps what they did; each change is given as
// a notice beside the picture). Idles in the screen while both queues are empty: without a limit worth
// mentioning while time stands, so a waiting chart costs no processor time, and until the next frame
// while it runs. Names and notices are in `language`.
ChartAction interactWithChart(Screen& screen, CatalogueReader& catalogue, ChartPage& page, MousePosition& mouse,
                              RunningTime& running, std::chrono::steady_clock::time_point frameDue,
                              Language language);

// Row 30: "A" restart, "S" another constellation, anything else stop (in `language`). Returns the answer
// as typed.
std::string askClosingChoice(Screen& screen, Language language);

}  // namespace qv
