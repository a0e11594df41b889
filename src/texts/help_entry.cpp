#include "texts/help_entry.h"

#include <cstddef>

#include "texts/code_page_437.h"

namespace qv {

namespace {

// The descriptions start in column 24.
constexpr std::size_t HELP_LABEL_WIDTH = 21;
constexpr std::string_view HELP_INDENT = "  ";

}  // namespace

std::string helpEntry(std::string_view label, std::string_view description) {
  // Cells, not bytes: a label may have letters of more than one UTF-8 byte; in code page 437 each letter
  // is one byte and fills one cell.
  const std::size_t width = codePage437FromUtf8(label).size();
  std::string entry = std::string(HELP_INDENT) + std::string(label);
  entry.append(width < HELP_LABEL_WIDTH ? HELP_LABEL_WIDTH - width : 1, ' ');
  for (char c : description) {
    entry += c;
    if (c == '\n') entry.append(HELP_INDENT.size() + HELP_LABEL_WIDTH, ' ');
  }
  return entry + "\n";
}

}  // namespace qv
