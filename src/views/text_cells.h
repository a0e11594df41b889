#pragma once
// Text placed in the 30 x 80 grid of text cells by row and column.
#include <string_view>

#include "screen/screen.h"

namespace qv {

// Prints `text` from the cell at `row`, `column` (1-based, as Screen::setTextPosition takes them), in the
// current colour; the text position stays behind the text.
void printAt(Screen& screen, float row, float column, std::string_view text);

}  // namespace qv
