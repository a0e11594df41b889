#include "options/option_table.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <utility>

#include "chart_keys/key_words.h"
#include "local_time/local_time.h"
#include "precise_sky/precise_years.h"
#include "presenter/numbered_name.h"
#include "screen/screen_size.h"
#include "screen/text.h"
#include "texts/help_entry.h"

namespace qv {

namespace {

constexpr float LATITUDE_LIMIT = 89.9f;
constexpr float LONGITUDE_LIMIT = 180;
constexpr int LAST_CHOICE = 56;
constexpr int MOST_FRAMES = 10000;
constexpr int MOST_FRAMES_PER_SECOND = 50;
constexpr std::size_t MOST_STEP_DIGITS = 6;
constexpr int MOST_ECLIPSE_YEARS = 1000;

// How many decimal digits stand in `text` from `position` on.
std::size_t digitsFrom(std::string_view text, std::size_t position) {
  std::size_t end = position;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end - position;
}

// A decimal number as written on a command line: optional sign, digits, optionally a point and digits
// (at least one digit in all).
bool isDecimal(std::string_view text) {
  std::size_t position = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t whole = digitsFrom(text, position);
  position += whole;
  std::size_t fraction = 0;
  if (position < text.size() && text[position] == '.') {
    fraction = digitsFrom(text, position + 1);
    position += 1 + fraction;
  }
  return position == text.size() && whole + fraction > 0;
}

// Splits `text` at `separator` into parts of digits (the first may have a leading minus when
// `signedFirst`), each part's digit count within its limits; nothing when it does not have that form.
std::optional<std::vector<std::string>> digitGroups(std::string_view text, char separator, bool signedFirst,
                                                    const std::vector<std::pair<std::size_t, std::size_t>>& counts) {
  std::vector<std::string> parts;
  std::size_t position = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) {
      if (position >= text.size() || text[position] != separator) return std::nullopt;
      ++position;
    }
    const std::size_t start = position;
    if (i == 0 && signedFirst && position < text.size() && text[position] == '-') ++position;
    const std::size_t digits = digitsFrom(text, position);
    if (digits < counts[i].first || digits > counts[i].second) return std::nullopt;
    position += digits;
    parts.emplace_back(text.substr(start, position - start));
  }
  if (position != text.size()) return std::nullopt;
  return parts;
}

// A whole number from `low` to `high`, or nothing.
std::optional<int> wholeNumber(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return {};
  return value;
}

// The value the dialogue takes from the same typed text.
float typedValue(const std::string& text) { return static_cast<float>(numberFromText(text)); }

std::optional<float> coordinate(const std::string& text, float limit) {
  if (!isDecimal(text)) return {};
  const float value = typedValue(text);
  if (!(std::fabs(value) <= limit)) return {};
  return value;
}

std::optional<CalendarDate> calendarDate(const std::string& text) {
  // JJJJ-MM-TT: the year any number of digits, perhaps negative; month and day one or two digits.
  const auto parts = digitGroups(text, '-', true, {{1, std::string::npos}, {1, 2}, {1, 2}});
  if (!parts) return {};
  const std::optional<int> month = wholeNumber((*parts)[1], 1, 12);
  const std::optional<int> day = wholeNumber((*parts)[2], 1, 31);
  if (!month || !day) return {};
  return CalendarDate{typedValue((*parts)[0]), static_cast<float>(*month), static_cast<float>(*day)};
}

std::optional<TimeOfDay> timeOfDay(const std::string& text) {
  // HH:MM: the hour one or two digits, the minutes two.
  const auto parts = digitGroups(text, ':', false, {{1, 2}, {2, 2}});
  if (!parts) return {};
  const std::optional<int> hours = wholeNumber((*parts)[0], 0, 24);
  const std::optional<int> minutes = wholeNumber((*parts)[1], 0, 59);
  if (!hours || !minutes || *hours * MINUTES_PER_HOUR + *minutes > MINUTES_PER_DAY) return {};
  return TimeOfDay{*hours, *minutes};
}

// A duration "10m", "-1h", "2d": a whole number of minutes, hours or days, not 0.
std::optional<SkyStep> stepDuration(const std::string& text) {
  if (text.size() < 2) return {};
  const std::size_t sign = text[0] == '-' || text[0] == '+' ? 1 : 0;
  const std::size_t digits = digitsFrom(text, sign);
  if (digits == 0 || digits > MOST_STEP_DIGITS || sign + digits + 1 != text.size()) return {};
  const long long count = std::stoll(text.substr(sign, digits));
  long long unit = 0;
  switch (text.back()) {
    case 'm': unit = 1; break;
    case 'h': unit = MINUTES_PER_HOUR; break;
    case 'd': unit = MINUTES_PER_DAY; break;
    default: return {};
  }
  if (count == 0) return {};
  return SkyStep{(text[0] == '-' ? -count : count) * unit};
}

// A file name given to an option: any text but the empty one.
std::optional<std::string> fileName(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

// A place's name: anything but blanks alone.
std::optional<std::string> placeName(const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return {};
  return text;
}

// Stores a value that was read, and says whether there was one.
template <typename Value, typename Field>
bool store(const std::optional<Value>& value, Field& field) {
  if (value) field = *value;
  return value.has_value();
}

// A degree value as the options are written: up to four decimals, no trailing zeros ("47.48", "-8").
std::optional<std::string> writtenDegrees(std::optional<float> degrees) {
  if (!degrees) return std::nullopt;
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(*degrees));
  std::string value = text;
  value.erase(value.find_last_not_of('0') + 1);
  if (value.back() == '.') value.pop_back();
  return value == "-0" ? "0" : value;
}

const OptionRow OPTIONS[] = {
    {.name = "--lat",
     .placeholder = Text::PLACEHOLDER_DEGREES,
     .englishPlaceholder = "DEGREES",
     .expects = Text::EXPECTED_LATITUDE,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(coordinate(text, LATITUDE_LIMIT), o.start.latitude);
     },
     .written = [](const StartOptions& s) { return writtenDegrees(s.latitude); },
     .help = Text::HELP_LATITUDE},
    {.name = "--lon",
     .placeholder = Text::PLACEHOLDER_DEGREES,
     .englishPlaceholder = "DEGREES",
     .expects = Text::EXPECTED_LONGITUDE,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(coordinate(text, LONGITUDE_LIMIT), o.start.longitude);
     },
     .written = [](const StartOptions& s) { return writtenDegrees(s.longitude); },
     .help = Text::HELP_LONGITUDE},
    {.name = "--date",
     .placeholder = Text::PLACEHOLDER_DATE,
     .englishPlaceholder = "YYYY-MM-DD",
     .expects = Text::EXPECTED_DATE,
     .take = [](const std::string& text, CommandOptions& o) { return store(calendarDate(text), o.start.date); },
     .written = [](const StartOptions& s) { return s.date ? std::optional(writtenDate(*s.date)) : std::nullopt; },
     .help = Text::HELP_DATE},
    {.name = "--time",
     .placeholder = Text::PLACEHOLDER_TIME,
     .englishPlaceholder = "HH:MM",
     .expects = Text::EXPECTED_TIME,
     .take = [](const std::string& text, CommandOptions& o) { return store(timeOfDay(text), o.start.time); },
     .written = [](const StartOptions& s) { return s.time ? std::optional(writtenTime(*s.time)) : std::nullopt; },
     .help = Text::HELP_TIME},
    {.name = "--now",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.now = true;
       return true;
     },
     .help = Text::HELP_NOW,
     .notWith = {"--date", "--time"},
     .refusal = Text::NOW_WITH_DATE_OR_TIME},
    {.name = "--lines",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.lines = true;
       return true;
     },
     .help = Text::HELP_LINES},
    {.name = "--no-lines",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.lines = false;
       return true;
     }},
    {.name = "--constellation",
     .placeholder = Text::PLACEHOLDER_CONSTELLATION,
     .englishPlaceholder = "N",
     .expects = Text::EXPECTED_CONSTELLATION,
     .take = [](const std::string& text, CommandOptions& o) {
       const std::optional<int> choice = wholeNumber(text, 0, LAST_CHOICE);
       return store(choice ? std::optional<float>(static_cast<float>(*choice)) : std::nullopt, o.start.constellation);
     },
     .written = [](const StartOptions& s) {
       return s.constellation ? std::optional(std::to_string(static_cast<int>(*s.constellation))) : std::nullopt;
     },
     .help = Text::HELP_CONSTELLATION},
    {.name = "--genau",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.preciseSky = true;
       return true;
     },
     .written = [](const StartOptions& s) { return s.preciseSky ? std::optional<std::string>("") : std::nullopt; },
     .help = Text::HELP_PRECISE_SKY},
    {.name = "--png",
     .placeholder = Text::PLACEHOLDER_FILE,
     .englishPlaceholder = "FILE",
     .expects = Text::EXPECTED_PICTURE_FILE,
     .take = [](const std::string& text, CommandOptions& o) { return store(fileName(text), o.process.picturePath); },
     .help = Text::HELP_PICTURE_FILE,
     .onPage = false,
     .output = Output::Picture},
    {.name = "--scale",
     .placeholder = Text::PLACEHOLDER_SCALE,
     .englishPlaceholder = "K",
     .expects = Text::EXPECTED_SCALE,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(wholeNumber(text, 1, LARGEST_PICTURE_SCALE), o.process.scale);
     },
     .help = Text::HELP_SCALE,
     .onPage = false,
     .onlyWith = "--png",
     .orWith = "--gif",
     .refusal = Text::SCALE_WITHOUT_PNG},
    // Moving pictures: several charts into a GIF or a numbered series of PNG files.
    {.name = "--frames",
     .placeholder = Text::PLACEHOLDER_FRAMES,
     .englishPlaceholder = "N",
     .expects = Text::EXPECTED_FRAMES,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(wholeNumber(text, 1, MOST_FRAMES), o.process.frames);
     },
     .help = Text::HELP_FRAMES,
     .onPage = false,
     .onlyWith = "--gif",
     .orWith = "--png",
     .refusal = Text::FRAMES_WITHOUT_PICTURE,
     .output = Output::Picture},
    {.name = "--step",
     .placeholder = Text::PLACEHOLDER_DURATION,
     .englishPlaceholder = "DURATION",
     .expects = Text::EXPECTED_STEP,
     .take = [](const std::string& text, CommandOptions& o) { return store(stepDuration(text), o.process.step); },
     .help = Text::HELP_STEP,
     .onPage = false,
     .onlyWith = "--frames",
     .refusal = Text::STEP_WITHOUT_FRAMES},
    {.name = "--gif",
     .placeholder = Text::PLACEHOLDER_FILE,
     .englishPlaceholder = "FILE",
     .expects = Text::EXPECTED_GIF_FILE,
     .take = [](const std::string& text, CommandOptions& o) { return store(fileName(text), o.process.gifPath); },
     .help = Text::HELP_GIF,
     .onPage = false,
     .notWith = {"--png"},
     .refusal = Text::GIF_WITH_PNG,
     .output = Output::Picture},
    {.name = "--fps",
     .placeholder = Text::PLACEHOLDER_FPS,
     .englishPlaceholder = "F",
     .expects = Text::EXPECTED_FPS,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(wholeNumber(text, 1, MOST_FRAMES_PER_SECOND), o.process.framesPerSecond);
     },
     .help = Text::HELP_FPS,
     .onPage = false,
     .onlyWith = "--gif",
     .refusal = Text::FPS_WITHOUT_GIF},
    // The chart to print: the print palette, and the chart as a vector picture.
    {.name = "--print",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.print = true;
       return true;
     },
     .help = Text::HELP_PRINT},
    {.name = "--svg",
     .placeholder = Text::PLACEHOLDER_FILE,
     .englishPlaceholder = "FILE",
     .expects = Text::EXPECTED_SVG_FILE,
     .take = [](const std::string& text, CommandOptions& o) { return store(fileName(text), o.process.svgPath); },
     .help = Text::HELP_SVG,
     .onPage = false,
     .notWith = {"--png", "--gif"},
     .refusal = Text::SVG_WITH_PICTURE,
     .output = Output::Picture},
    // Places by name and local time
    {.name = "--place",
     .placeholder = Text::PLACEHOLDER_NAME,
     .englishPlaceholder = "NAME",
     .expects = Text::EXPECTED_PLACE,
     .take = [](const std::string& text, CommandOptions& o) { return store(placeName(text), o.process.place); },
     .help = Text::HELP_PLACE,
     .notWith = {"--lat", "--lon"},
     .refusal = Text::PLACE_WITH_COORDINATES},
    {.name = "--places",
     .placeholder = Text::PLACEHOLDER_NAME,
     .englishPlaceholder = "NAME",
     .expects = Text::EXPECTED_PLACE,
     .take = [](const std::string& text, CommandOptions& o) { return store(placeName(text), o.process.placesQuery); },
     .help = Text::HELP_PLACES,
     .onPage = false,
     .output = Output::List},
    {.name = "--zone",
     .placeholder = Text::PLACEHOLDER_ZONE,
     .englishPlaceholder = "ZONE",
     .expects = Text::EXPECTED_ZONE,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(isZoneName(text) ? std::optional(text) : std::nullopt, o.start.zone);
     },
     .help = Text::HELP_ZONE},
    // Lists of the night and of the Moon's phases, on the place's clock.
    {.name = "--tonight",
     .take = [](const std::string&, CommandOptions& o) {
       o.process.tonight = true;
       return true;
     },
     .help = Text::HELP_TONIGHT,
     .onPage = false,
     .output = Output::DataList},
    {.name = "--moon-phases",
     .placeholder = Text::PLACEHOLDER_YEAR,
     .englishPlaceholder = "YEAR",
     .expects = Text::EXPECTED_PHASE_YEAR,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(wholeNumber(text, PRECISE_FIRST_YEAR, PRECISE_LAST_YEAR), o.process.moonPhasesYear);
     },
     .help = Text::HELP_MOON_PHASES,
     .onPage = false,
     .output = Output::DataList},
    {.name = "--help",
     .take = [](const std::string&, CommandOptions& o) {
       o.process.help = true;
       return true;
     },
     .help = Text::HELP_HELP},
    {.name = "--version",
     .take = [](const std::string&, CommandOptions& o) {
       o.process.version = true;
       return true;
     },
     .help = Text::HELP_VERSION,
     .onPage = false},
    {.name = "--lang",
     .placeholder = Text::PLACEHOLDER_LANGUAGE,
     .englishPlaceholder = "LANGUAGE",
     .expects = Text::EXPECTED_LANGUAGE,
     .take = [](const std::string& text, CommandOptions& o) { return store(languageOfCode(text), o.start.language); },
     .written = [](const StartOptions& s) {
       // German goes without saying.
       return s.language != Language::GERMAN ? std::optional(std::string(languageCode(s.language))) : std::nullopt;
     },
     .help = Text::HELP_LANGUAGE},
    {.name = "--eclipses",
     .placeholder = Text::PLACEHOLDER_YEARS,
     .englishPlaceholder = "YEARS",
     .expects = Text::EXPECTED_ECLIPSE_YEARS,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(wholeNumber(text, 1, MOST_ECLIPSE_YEARS), o.process.eclipseYears);
     },
     .help = Text::HELP_ECLIPSES,
     .onPage = false,
     .output = Output::DataList},
    {.name = "--format",
     .placeholder = Text::PLACEHOLDER_FORMAT,
     .englishPlaceholder = "FORMAT",
     .expects = Text::EXPECTED_FORMAT,
     .take = [](const std::string& text, CommandOptions& o) {
       return store(reportFormatNamed(text), o.process.reportFormat);
     },
     .help = Text::HELP_FORMAT,
     .onPage = false,
     .onlyWithDataList = true,
     .refusal = Text::FORMAT_WITHOUT_LIST},
};

const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : OPTIONS)
    if (row.name == name) return &row;
  return nullptr;
}

ParsedOptions failure(std::string message) { return {std::nullopt, std::move(message)}; }

// A refusal's text in `language` with the option (and the value) filled in.
std::string refusal(Language language, Text text, std::initializer_list<std::string_view> values) {
  return fillText(utf8Text(text, language), values);
}

// The first given option, in the table's order, other than `besides` whose run gives the output `wanted`
// asks for; none when there is no such option.
const OptionRow* givenOutput(const std::set<std::string_view>& given, std::string_view besides,
                             bool (*wanted)(Output)) {
  for (const OptionRow& row : OPTIONS)
    if (row.name != besides && given.contains(row.name) && wanted(row.output)) return &row;
  return nullptr;
}

bool isList(Output output) { return output == Output::List || output == Output::DataList; }
bool isDataList(Output output) { return output == Output::DataList; }
// A list ends the run once written: it leaves no room for another list or a picture.
bool isNotWindow(Output output) { return output != Output::Window; }

// The refusal of the first given option that is given with one it does not go with, or without the one
// it needs, in the table's order; empty when none.
std::string conflict(const std::set<std::string_view>& given, Language language) {
  for (const OptionRow& row : OPTIONS) {
    if (!given.contains(row.name)) continue;
    const bool together = given.contains(row.notWith[0]) || given.contains(row.notWith[1]);
    const bool alone = (!row.onlyWith.empty() && !given.contains(row.onlyWith) &&
                        (row.orWith.empty() || !given.contains(row.orWith))) ||
                       (row.onlyWithDataList && !givenOutput(given, row.name, isDataList));
    if (together || alone) return refusal(language, *row.refusal, {});
    if (!isList(row.output)) continue;
    if (const OptionRow* other = givenOutput(given, row.name, isNotWindow))
      return refusal(language, Text::OUTPUTS_NOT_TOGETHER, {row.name, other->name});
  }
  return {};
}

bool accepts(Edition edition, const OptionRow& row) { return edition == Edition::CommandLine || row.onPage; }

// The option's name and value as written ("--lat=47.5" or "--lat" with the value still to come).
std::pair<std::string, std::optional<std::string>> splitArgument(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The option with its placeholder as the help of `language` names it.
std::string helpSynopsis(const OptionRow& row, Language language) {
  if (!row.placeholder) return std::string(row.name);
  return std::string(row.name) + " " + std::string(utf8Text(*row.placeholder, language));
}

}  // namespace

// "2026-08-12" and "20:27", as --date and --time read them.
std::string writtenDate(CalendarDate date) {
  char text[48];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                static_cast<int>(date.day));
  return text;
}

std::string writtenTime(TimeOfDay time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", time.hours, time.minutes);
  return text;
}

std::span<const OptionRow> optionTable() { return OPTIONS; }

std::string startCommandLine(const StartOptions& start) {
  std::string line = "quorvelandrix";
  for (const bool switches : {true, false})
    for (const OptionRow& row : OPTIONS) {
      if (!row.written || row.placeholder.has_value() == switches) continue;
      const std::optional<std::string> value = row.written(start);
      if (!value) continue;
      line.append(" ").append(row.name);
      if (!switches) line.append(" ").append(*value);
    }
  return line;
}

std::string optionSynopsis(const OptionRow& row, bool english) {
  if (!row.placeholder) return std::string(row.name);
  const std::string_view placeholder = english ? row.englishPlaceholder : utf8Text(*row.placeholder, Language::GERMAN);
  return std::string(row.name) + " " + std::string(placeholder);
}

Language requestedLanguage(const std::vector<std::string>& arguments, Edition edition) {
  std::optional<Language> language;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    auto [name, value] = splitArgument(arguments[i]);
    if (name != "--lang") continue;
    if (!value && edition == Edition::CommandLine && i + 1 < arguments.size()) value = arguments[++i];
    if (value) language = languageOfCode(*value);
  }
  return language.value_or(Language::GERMAN);
}

ParsedOptions parseStartOptions(const std::vector<std::string>& arguments, Edition edition) {
  // The refusals speak the language asked for, wherever on the line it was asked.
  const Language language = requestedLanguage(arguments, edition);
  CommandOptions options;
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    auto [name, value] = splitArgument(arguments[i]);
    const OptionRow* row = findOption(name);
    if (!row) {
      const Text why = name.starts_with("-") ? Text::UNKNOWN_OPTION : Text::UNEXPECTED_ARGUMENT;
      return failure(refusal(language, why, {name}));
    }
    if (!accepts(edition, *row)) return failure(refusal(language, Text::ONLY_ON_COMMAND_LINE, {name}));
    if (!row->placeholder) {
      // A link may write a switch that is on as "?genau=1", as addresses commonly do.
      if (value && edition == Edition::Page && *value == "1") value.reset();
      if (value) return failure(refusal(language, Text::OPTION_TAKES_NO_VALUE, {name, *value}));
    } else if (!value) {
      // On the page every parameter is an argument of its own: a value never comes from the next one.
      if (edition == Edition::Page || i + 1 == arguments.size())
        return failure(refusal(language, Text::OPTION_EXPECTS, {name, utf8Text(*row->expects, language)}));
      value = arguments[++i];
    }
    if (!row->take(value.value_or(""), options))
      return failure(refusal(language, Text::OPTION_EXPECTS_NOT, {name, utf8Text(*row->expects, language), *value}));
    given.insert(row->name);
  }
  if (std::string message = conflict(given, language); !message.empty()) return failure(message);
  // A series of PNG files takes its names from the one given, which must hold the picture's number.
  const ProcessOptions& process = options.process;
  if (process.frames && process.picturePath && !numberedName(*process.picturePath))
    return failure(refusal(language, Text::SERIES_NAME_WITHOUT_NUMBER, {*process.picturePath}));
  return {options, {}};
}

std::string helpText(Edition edition, Language language) {
  std::string text(utf8Text(Text::HELP_HEAD, language));
  std::string label;
  std::string_view description;
  for (const OptionRow& row : OPTIONS) {
    if (!accepts(edition, row)) continue;
    const std::string name = helpSynopsis(row, language);
    if (!row.help) {
      label += ", " + name;
      continue;
    }
    if (!label.empty()) text += helpEntry(label, description);
    label = name;
    description = utf8Text(*row.help, language);
  }
  if (!label.empty()) text += helpEntry(label, description);
  text.append(utf8Text(Text::HELP_DEFAULTS, language));
  // The lists of the night are the command line's: their conventions stand beside its options.
  if (edition == Edition::CommandLine) text.append(utf8Text(Text::HELP_ALMANAC_RULES, language)).append("\n");
  text.append(chartKeysHelp(language));
  return text.append(utf8Text(Text::HELP_FOOT, language));
}

}  // namespace qv
