#include "screen/text_width.h"

#include <algorithm>

namespace qv {

int screenColumns(std::string_view screenText) { return static_cast<int>(screenText.size()); }

std::string blankCells(int columns, char fill) { return std::string(static_cast<std::size_t>(std::max(columns, 0)), fill); }

std::string blankingOf(std::string_view screenText, char fill) { return blankCells(screenColumns(screenText), fill); }

int centredOffset(int width, int field) { return (field - width) / 2; }

std::string centredInField(std::string_view screenText, int field) {
  const int width = screenColumns(screenText);
  if (width >= field) return std::string(screenText);
  const int before = centredOffset(width, field);
  return blankCells(before) + std::string(screenText) + blankCells(field - width - before);
}

}  // namespace qv
