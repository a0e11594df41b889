#include "chart_keys/key_words.h"

#include <optional>

#include "chart_keys/chart_keys.h"
#include "texts/help_entry.h"
#include "texts/texts.h"

namespace qv {

namespace {

constexpr std::string_view PAGE_SEPARATOR = " · ";

}  // namespace

std::string chartKeysHelp(Language language) {
  std::string help(utf8Text(Text::HELP_CHART_KEYS, language));
  for (const ChartKeyRow& row : chartKeyTable()) {
    if (row.helpLabel && row.help) help += helpEntry(utf8Text(*row.helpLabel, language), utf8Text(*row.help, language));
  }
  return help;
}

std::string pageKeyLine(Language language) {
  std::string line(utf8Text(Text::PAGE_KEYS_HEAD, language));
  std::optional<Text> leaving;
  for (const ChartKeyRow& row : chartKeyTable()) {
    if (!row.pageEntry) continue;
    if (row.action == ChartKeyAction::Leave) {
      leaving = row.pageEntry;  // the line has always ended with it, after the window's keys
      continue;
    }
    line.append(PAGE_SEPARATOR).append(utf8Text(*row.pageEntry, language));
  }
  line.append(PAGE_SEPARATOR).append(utf8Text(Text::PAGE_WINDOW_KEYS, language));
  if (leaving) line.append(PAGE_SEPARATOR).append(utf8Text(*leaving, language));
  return line;
}

std::vector<ChartKeyButton> chartKeyButtons(Language language) {
  std::vector<ChartKeyButton> buttons;
  for (const ChartKeyRow& row : chartKeyTable()) {
    if (row.button && row.name) buttons.push_back({utf8Text(*row.name, language), row.keys[0]});
  }
  return buttons;
}

}  // namespace qv
