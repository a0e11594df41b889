#include "options/option_table.h"

#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "screen/text.h"

namespace qv {

namespace {

constexpr float LATITUDE_LIMIT = 89.9f;
constexpr float LONGITUDE_LIMIT = 180;
constexpr int LAST_CHOICE = 56;
constexpr int LARGEST_SCALE = 8;
constexpr int MINUTES_PER_DAY = 24 * 60;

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

// Stores a value that was read, and says whether there was one.
template <typename Value, typename Field>
bool store(const std::optional<Value>& value, Field& field) {
  if (value) field = *value;
  return value.has_value();
}

const OptionRow OPTIONS[] = {
    {.name = "--lat",
     .placeholder = "GRAD",
     .englishPlaceholder = "DEGREES",
     .expects = "den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord)",
     .take = [](const std::string& text, CommandOptions& o) {
       return store(coordinate(text, LATITUDE_LIMIT), o.start.latitude);
     },
     .help = "Breitengrad in Grad, + f\u00FCr Nord (-89.9 bis 89.9)"},
    {.name = "--lon",
     .placeholder = "GRAD",
     .englishPlaceholder = "DEGREES",
     .expects = "den L\u00E4ngengrad in Grad von -180 bis 180 (+ f\u00FCr Ost)",
     .take = [](const std::string& text, CommandOptions& o) {
       return store(coordinate(text, LONGITUDE_LIMIT), o.start.longitude);
     },
     .help = "L\u00E4ngengrad in Grad, + f\u00FCr Ost (-180 bis 180)"},
    {.name = "--date",
     .placeholder = "JJJJ-MM-TT",
     .englishPlaceholder = "YYYY-MM-DD",
     .expects = "ein Datum JJJJ-MM-TT (Monat 1 bis 12, Tag 1 bis 31)",
     .take = [](const std::string& text, CommandOptions& o) { return store(calendarDate(text), o.start.date); },
     .help = "Datum (GMT); das Jahr darf negativ sein"},
    {.name = "--time",
     .placeholder = "HH:MM",
     .englishPlaceholder = "HH:MM",
     .expects = "eine GMT-Zeit HH:MM von 00:00 bis 24:00",
     .take = [](const std::string& text, CommandOptions& o) { return store(timeOfDay(text), o.start.time); },
     .help = "Zeit in GMT, 00:00 bis 24:00"},
    {.name = "--now",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.now = true;
       return true;
     },
     .help = "Datum und Zeit von der Uhr des Systems, in GMT\n(nicht zusammen mit --date oder --time)",
     .notWith = {"--date", "--time"},
     .notWithReason = "die Uhr gibt Datum und Zeit"},
    {.name = "--lines",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.lines = true;
       return true;
     },
     .help = "Sternbilder mit Linien verbinden oder nicht\n(Standard: nicht)"},
    {.name = "--no-lines",
     .take = [](const std::string&, CommandOptions& o) {
       o.start.lines = false;
       return true;
     }},
    {.name = "--constellation",
     .placeholder = "N",
     .englishPlaceholder = "N",
     .expects = "eine Sternbildnummer von 0 bis 56 (0 alle Sterne und Planeten, 56 nur Planeten)",
     .take = [](const std::string& text, CommandOptions& o) {
       const std::optional<int> choice = wholeNumber(text, 0, LAST_CHOICE);
       return store(choice ? std::optional<float>(static_cast<float>(*choice)) : std::nullopt, o.start.constellation);
     },
     .help = "ohne Einleitung und Fragen gleich zeichnen: 0 alle Sterne\n"
             "mit Sonne, Mond und Planeten, 1 bis 55 ein Sternbild,\n"
             "56 nur Planeten"},
    {.name = "--png",
     .placeholder = "DATEI",
     .englishPlaceholder = "FILE",
     .expects = "den Namen der PNG-Datei, in die das Bild geschrieben wird",
     .take = [](const std::string& text, CommandOptions& o) {
       return store(text.empty() ? std::nullopt : std::optional(text), o.start.picturePath);
     },
     .help = "das Bild in eine PNG-Datei schreiben und enden (ohne\nFenster)",
     .onPage = false},
    {.name = "--scale",
     .placeholder = "K",
     .englishPlaceholder = "K",
     .expects = "eine ganze Zahl K von 1 bis 8 (Bild K x 640 mal K x 480 Pixel)",
     .take = [](const std::string& text, CommandOptions& o) {
       return store(wholeNumber(text, 1, LARGEST_SCALE), o.process.scale);
     },
     .help = "mit --png: K x 640 mal K x 480 Pixel, K von 1 bis 8\n(Standard: 1)",
     .onPage = false,
     .onlyWith = "--png"},
    {.name = "--help",
     .take = [](const std::string&, CommandOptions& o) {
       o.process.help = true;
       return true;
     },
     .help = "diese Hilfe zeigen"},
    {.name = "--version",
     .take = [](const std::string&, CommandOptions& o) {
       o.process.version = true;
       return true;
     },
     .help = "die Version zeigen",
     .onPage = false},
};

const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : OPTIONS)
    if (row.name == name) return &row;
  return nullptr;
}

ParsedOptions failure(std::string message) { return {std::nullopt, std::move(message)}; }

// The first pair of given options that do not go together, in the table's order; empty when none.
std::string conflict(const std::set<std::string_view>& given) {
  for (const OptionRow& row : OPTIONS) {
    if (!given.contains(row.name)) continue;
    if (given.contains(row.notWith[0]) || given.contains(row.notWith[1]))
      return std::string(row.name) + " geht nicht zusammen mit " + std::string(row.notWith[0]) + " oder " +
             std::string(row.notWith[1]) + " (" + std::string(row.notWithReason) + ")";
    if (!row.onlyWith.empty() && !given.contains(row.onlyWith))
      return std::string(row.name) + " gilt nur zusammen mit " + std::string(row.onlyWith) + " " +
             std::string(findOption(row.onlyWith)->placeholder);
  }
  return {};
}

constexpr std::string_view HELP_HEAD = R"(Aufruf: quorvelandrix [OPTIONEN]

Zeichnet den Sternhimmel, wie ihn ein Beobachter an einem Ort der Erde zu einer
Zeit in GMT sieht. Ohne Optionen fragt das Programm Ort, Datum und Zeit ab.

Optionen:
)";

constexpr std::string_view HELP_TAIL = R"(
Ort, Datum und Zeit der Optionen sind die Vorgaben der Fragen (mit ENTER
übernommen). Ohne --date gilt das heutige Datum, ohne --time 21:00 GMT.

Tasten in der Sternkarte:
  + und -              eine Stunde später und früher
  Bild ab und Bild auf einen Tag später und früher
  Mausklick            nennt das Sternbild an dieser Stelle
  ESC                  weiter
Tasten im Fenster, jederzeit:
  F11, Alt+Enter       Vollbild ein und aus
  F12                  das Bild als PNG in den Bilder-Ordner speichern

Rückgabewert: 0 fertig, 1 Fehler, 2 falsche Option.
)";

constexpr std::size_t HELP_LABEL_WIDTH = 21;  // the descriptions start in column 24
constexpr std::string_view HELP_INDENT = "  ";

// One entry of the help: the options' names (with the placeholder) and the description beside them,
// its further lines under its first.
std::string helpEntry(const std::string& label, std::string_view description) {
  std::string entry = std::string(HELP_INDENT) + label;
  entry.append(label.size() < HELP_LABEL_WIDTH ? HELP_LABEL_WIDTH - label.size() : 1, ' ');
  for (char c : description) {
    entry += c;
    if (c == '\n') entry.append(HELP_INDENT.size() + HELP_LABEL_WIDTH, ' ');
  }
  return entry + "\n";
}

bool accepts(Edition edition, const OptionRow& row) { return edition == Edition::CommandLine || row.onPage; }

}  // namespace

std::span<const OptionRow> optionTable() { return OPTIONS; }

std::string optionSynopsis(const OptionRow& row, bool english) {
  const std::string_view placeholder = english ? row.englishPlaceholder : row.placeholder;
  return std::string(row.name) + (placeholder.empty() ? "" : " ") + std::string(placeholder);
}

std::string quoted(const std::string& text) { return "\u201E" + text + "\u201C"; }

ParsedOptions parseStartOptions(const std::vector<std::string>& arguments, Edition edition) {
  CommandOptions options;
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const OptionRow* row = findOption(name);
    if (!row) {
      const std::string what = name.starts_with("-") ? "unbekannte Option " : "unerwartetes Argument ";
      return failure(what + quoted(name) + " (alle Optionen zeigt --help)");
    }
    if (!accepts(edition, *row)) return failure(name + " gibt es nur auf der Kommandozeile, nicht im Browser");
    const std::string expects = name + " erwartet " + std::string(row->expects);
    if (row->placeholder.empty()) {
      if (value) return failure(name + " nimmt keinen Wert, nicht " + quoted(*value));
    } else if (!value) {
      // On the page every parameter is an argument of its own: a value never comes from the next one.
      if (edition == Edition::Page || i + 1 == arguments.size()) return failure(expects);
      value = arguments[++i];
    }
    if (!row->take(value.value_or(""), options)) return failure(expects + ", nicht " + quoted(*value));
    given.insert(row->name);
  }
  if (std::string message = conflict(given); !message.empty()) return failure(message);
  return {options, {}};
}

std::string helpText(Edition edition) {
  std::string text(HELP_HEAD);
  std::string label;
  std::string_view description;
  for (const OptionRow& row : OPTIONS) {
    if (!accepts(edition, row)) continue;
    const std::string name = optionSynopsis(row);
    if (row.help.empty()) {
      label += ", " + name;
      continue;
    }
    if (!label.empty()) text += helpEntry(label, description);
    label = name;
    description = row.help;
  }
  if (!label.empty()) text += helpEntry(label, description);
  return text + std::string(HELP_TAIL);
}

}  // namespace qv
