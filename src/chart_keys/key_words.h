#pragma once
// The chart's keys in words, written from their table: the help's lines, the page's key line and the
// page's buttons.
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"

namespace qv {

// The help's heading of the chart's keys and one line per help entry of the table, in its columns.
std::string chartKeysHelp(Language language = Language::GERMAN);

// The page's line about its keys (UTF-8): typing and the click, the chart's keys in the table's order, the
// window's keys and last the key that leaves the chart, divided by " · ".
std::string pageKeyLine(Language language = Language::GERMAN);

// A button of the chart on a touch screen: its label and the key it gives, as the queue takes it.
struct ChartKeyButton {
  std::string_view label;  // UTF-8
  std::string_view key;
};

// The buttons in the table's order.
std::vector<ChartKeyButton> chartKeyButtons(Language language = Language::GERMAN);

}  // namespace qv
