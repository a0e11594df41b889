#include "chart_keys/chart_keys.h"

#include <algorithm>

#include "screen/keyboard.h"
#include "screen/keys.h"

namespace qv {

namespace {

// Keys without a character reach the queue as 0 and their scan code.
constexpr char PAGE_DOWN_BYTES[] = {'\0', static_cast<char>(SCAN_PAGE_DOWN)};
constexpr char PAGE_UP_BYTES[] = {'\0', static_cast<char>(SCAN_PAGE_UP)};
constexpr char ESCAPE_BYTE[] = {static_cast<char>(KEY_ESCAPE)};
constexpr std::string_view PAGE_DOWN(PAGE_DOWN_BYTES, 2);
constexpr std::string_view PAGE_UP(PAGE_UP_BYTES, 2);
constexpr std::string_view ESCAPE(ESCAPE_BYTE, 1);

using enum ChartKeyAction;

constexpr std::array<ChartKeyRow, 16> CHART_KEYS = {{
    {.keys = {"+"}, .when = KeyTime::Standing, .action = HourLater, .name = Text::KEY_NAME_PLUS, .button = true,
     .helpLabel = Text::HELP_KEYS_HOURS, .help = Text::HELP_KEY_HOURS, .pageEntry = Text::PAGE_KEY_TIME_STEPS},
    {.keys = {"-"}, .when = KeyTime::Standing, .action = HourEarlier, .name = Text::KEY_NAME_MINUS, .button = true},
    {.keys = {PAGE_DOWN}, .action = DayLater, .name = Text::KEY_NAME_PAGE_DOWN, .button = true,
     .helpLabel = Text::HELP_KEYS_DAYS, .help = Text::HELP_KEY_DAYS},
    {.keys = {PAGE_UP}, .action = DayEarlier, .name = Text::KEY_NAME_PAGE_UP, .button = true},
    {.keys = {" "}, .action = StartOrStop, .name = Text::KEY_NAME_SPACE, .button = true,
     .helpLabel = Text::KEY_NAME_SPACE, .help = Text::HELP_KEY_RUNNING, .pageEntry = Text::PAGE_KEY_RUNNING},
    {.keys = {"+"}, .when = KeyTime::Running, .action = Faster, .name = Text::KEY_NAME_PLUS,
     .helpLabel = Text::HELP_KEYS_RUNNING_STEP, .help = Text::HELP_KEY_RUNNING_STEP},
    {.keys = {"-"}, .when = KeyTime::Running, .action = Slower, .name = Text::KEY_NAME_MINUS},
    {.keys = {"R", "r"}, .when = KeyTime::Running, .action = Reverse, .name = Text::KEY_NAME_R, .button = true},
    {.keys = {"G", "g"}, .action = SwitchSky, .name = Text::KEY_NAME_G, .button = true,
     .helpLabel = Text::KEY_NAME_G, .help = Text::HELP_KEY_PRECISE_SKY, .pageEntry = Text::PAGE_KEY_PRECISE_SKY},
    {.keys = {"V", "v"}, .action = CompareSkies, .name = Text::KEY_NAME_V, .button = true,
     .helpLabel = Text::KEY_NAME_V, .help = Text::HELP_KEY_COMPARED_SKIES,
     .pageEntry = Text::PAGE_KEY_COMPARED_SKIES},
    {.keys = {"F", "f"}, .action = ListEclipses, .name = Text::KEY_NAME_F, .helpLabel = Text::KEY_NAME_F,
     .help = Text::HELP_KEY_ECLIPSES, .pageEntry = Text::PAGE_KEY_ECLIPSES},
    {.keys = {"N", "n"}, .when = KeyTime::Standing, .action = ShowTonight, .name = Text::KEY_NAME_N,
     .helpLabel = Text::KEY_NAME_N, .help = Text::HELP_KEY_TONIGHT, .pageEntry = Text::PAGE_KEY_TONIGHT},
    {.keys = {"M", "m"}, .when = KeyTime::Standing, .action = ShowMoonMonth, .name = Text::KEY_NAME_M,
     .helpLabel = Text::KEY_NAME_M, .help = Text::HELP_KEY_MOON_MONTH, .pageEntry = Text::PAGE_KEY_MOON_MONTH},
    {.keys = {"D", "d"}, .action = SwitchPalette, .name = Text::KEY_NAME_D, .helpLabel = Text::KEY_NAME_D,
     .help = Text::HELP_KEY_PRINT_COLOURS, .pageEntry = Text::PAGE_KEY_PRINT_COLOURS},
    {.action = NameConstellation, .helpLabel = Text::HELP_KEYS_MOUSE, .help = Text::HELP_KEY_MOUSE},
    // The page has a button of its own for Esc, at every question too.
    {.keys = {ESCAPE}, .action = Leave, .name = Text::KEY_NAME_ESC, .helpLabel = Text::HELP_KEYS_LEAVE,
     .help = Text::HELP_KEY_LEAVE, .pageEntry = Text::PAGE_KEY_LEAVE},
}};

bool takesKey(const ChartKeyRow& row, std::string_view key) {
  return std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end();
}

bool inTime(KeyTime when, bool timeRuns) {
  return when == KeyTime::Always || (when == KeyTime::Running) == timeRuns;
}

}  // namespace

std::span<const ChartKeyRow> chartKeyTable() { return CHART_KEYS; }

std::optional<ChartKeyAction> chartKeyAction(std::string_view key, bool timeRuns) {
  if (key.empty()) return std::nullopt;  // no key waits; a row's unused key place is empty too
  for (const ChartKeyRow& row : CHART_KEYS)
    if (takesKey(row, key) && inTime(row.when, timeRuns)) return row.action;
  return std::nullopt;
}

}  // namespace qv
