#include "flow/start_options.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/text.h"

namespace qv {

namespace {

constexpr float LATITUDE_LIMIT = 89.9f;
constexpr float LONGITUDE_LIMIT = 180;
constexpr int LAST_CHOICE = 56;
constexpr int LARGEST_SCALE = 8;
constexpr int MINUTES_PER_DAY = 24 * 60;

std::string quoted(const std::string& text) { return "\u201E" + text + "\u201C"; }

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
  if (!hours || !minutes || *hours * 60 + *minutes > MINUTES_PER_DAY) return {};
  return TimeOfDay{*hours, *minutes};
}

// An option that takes a value: reads it into the options, or says what it expects.
struct ValueOption {
  std::string expected;  // "--lat erwartet ..." without the quoted value
  std::function<bool(const std::string&, StartOptions&)> take;
};

const std::map<std::string, ValueOption>& valueOptions() {
  static const std::map<std::string, ValueOption> OPTIONS = {
      {"--lat",
       {"den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord)",
        [](const std::string& text, StartOptions& o) { return (o.latitude = coordinate(text, LATITUDE_LIMIT)).has_value(); }}},
      {"--lon",
       {"den L\u00E4ngengrad in Grad von -180 bis 180 (+ f\u00FCr Ost)",
        [](const std::string& text, StartOptions& o) { return (o.longitude = coordinate(text, LONGITUDE_LIMIT)).has_value(); }}},
      {"--date",
       {"ein Datum JJJJ-MM-TT (Monat 1 bis 12, Tag 1 bis 31)",
        [](const std::string& text, StartOptions& o) { return (o.date = calendarDate(text)).has_value(); }}},
      {"--time",
       {"eine GMT-Zeit HH:MM von 00:00 bis 24:00",
        [](const std::string& text, StartOptions& o) { return (o.time = timeOfDay(text)).has_value(); }}},
      {"--constellation",
       {"eine Sternbildnummer von 0 bis 56 (0 alle Sterne und Planeten, 56 nur Planeten)",
        [](const std::string& text, StartOptions& o) {
          const std::optional<int> choice = wholeNumber(text, 0, LAST_CHOICE);
          if (choice) o.constellation = static_cast<float>(*choice);
          return choice.has_value();
        }}},
      {"--png",
       {"den Namen der PNG-Datei, in die das Bild geschrieben wird",
        [](const std::string& text, StartOptions& o) {
          if (!text.empty()) o.picturePath = text;
          return !text.empty();
        }}},
      {"--scale",
       {"eine ganze Zahl K von 1 bis 8 (Bild K x 640 mal K x 480 Pixel)",
        [](const std::string& text, StartOptions& o) {
          const std::optional<int> scale = wholeNumber(text, 1, LARGEST_SCALE);
          if (scale) o.scale = *scale;
          return scale.has_value();
        }}},
  };
  return OPTIONS;
}

ParsedOptions failure(std::string message) { return {std::nullopt, std::move(message)}; }

// Options that do not go together, once all are read.
std::string conflict(const StartOptions& options, bool scaleGiven) {
  if (options.now && (options.date || options.time))
    return "--now geht nicht zusammen mit --date oder --time (die Uhr gibt Datum und Zeit)";
  if (scaleGiven && !options.picturePath) return "--scale gilt nur zusammen mit --png DATEI";
  return {};
}

}  // namespace

ParsedOptions parseStartOptions(const std::vector<std::string>& arguments) {
  StartOptions options;
  bool scaleGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const auto found = valueOptions().find(name);
    if (found != valueOptions().end()) {
      if (!value) {
        if (i + 1 == arguments.size()) return failure(name + " erwartet " + found->second.expected);
        value = arguments[++i];
      }
      if (!found->second.take(*value, options))
        return failure(name + " erwartet " + found->second.expected + ", nicht " + quoted(*value));
      scaleGiven = scaleGiven || name == "--scale";
      continue;
    }
    if (value) return failure(name + " nimmt keinen Wert, nicht " + quoted(*value));
    if (name == "--now") {
      options.now = true;
    } else if (name == "--lines") {
      options.lines = true;
    } else if (name == "--no-lines") {
      options.lines = false;
    } else if (name == "--help") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name.starts_with("-")) {
      return failure("unbekannte Option " + quoted(name) + " (alle Optionen zeigt --help)");
    } else {
      return failure("unerwartetes Argument " + quoted(name) + " (alle Optionen zeigt --help)");
    }
  }
  if (std::string message = conflict(options, scaleGiven); !message.empty()) return failure(message);
  return {options, {}};
}

GmtMoment currentGmtMoment() {
  const auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{now - day};
  return {{static_cast<float>(static_cast<int>(date.year())), static_cast<float>(static_cast<unsigned>(date.month())),
           static_cast<float>(static_cast<unsigned>(date.day()))},
          {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())}};
}

StartOptions resolveNow(StartOptions options, GmtMoment moment) {
  if (!options.now) return options;
  options.date = moment.date;
  options.time = moment.time;
  options.now = false;
  return options;
}

}  // namespace qv
