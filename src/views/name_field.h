#pragma once
// The name field at text row 3, column 45, where the chart names the constellation of a click.
#include <string_view>

#include "screen/screen.h"

namespace qv {

// The name (empty when no star was near enough) at row 3, column 45, then a line break.
void printNameField(Screen& screen, std::string_view name);

// Blanks the name field, `width` cells (as wide as the longest name), for a new click and leaves the
// colour white.
void clearNameField(Screen& screen, int width);

}  // namespace qv
