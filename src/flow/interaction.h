#pragma once
// What follows every drawing: the click-to-name loop until Esc, then the closing question.
#include <optional>
#include <string>
#include <string_view>

#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "flow/time_step.h"
#include "screen/screen.h"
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
// observation (empty when no star is near enough), or nothing below the horizon.
std::optional<std::string_view> clickedConstellationName(CatalogueReader& catalogue, const Observation& observation,
                                                         MousePosition click);

// A key on the chart that asks for a new drawing: a time step; "G", which switches between the model's
// sky and the precise one; "V", which shows the precise places as rings over the model's sky and back.
enum class ChartKey { TIME_STEP, SWITCH_SKY, COMPARE_SKIES };

struct ChartCommand {
  ChartKey key = ChartKey::TIME_STEP;
  TimeStep step{};  // of a TIME_STEP
};

// The command of a key read on the chart, or nothing.
std::optional<ChartCommand> chartCommandForKey(std::string_view key);

// Names the constellation nearest to the last left click in the page's name field until Esc or a key of a
// chart command is read; returns the command, or nothing for Esc. Idles in the screen while both queues are
// empty, so a waiting chart costs no processor time.
std::optional<ChartCommand> interactUntilEscapeOrCommand(Screen& screen, CatalogueReader& catalogue, ChartPage& page,
                                                         MousePosition& mouse);

// Row 30: "A" restart, "S" another constellation, anything else stop. Returns the answer as typed.
std::string askClosingChoice(Screen& screen);

}  // namespace qv
