#pragma once
// The program's start options, each one row of one table: its name, the placeholder of its value, the
// reader of the value, its help line and whether the page accepts it. The table reads the command line
// (and the page's parameters, which become the same arguments), checks which options do not go together,
// and writes the help text; the manual pages and the README are checked against it.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moments/time_step.h"
#include "report/report_format.h"
#include "start/start_options.h"
#include "texts/texts.h"

namespace qv {

// Where the program was started: from a shell, or as the web page (which cannot write a file, print a
// version or take a value from the next parameter).
enum class Edition { CommandLine, Page };

// What the process does besides the run: answers that end it at once, and the picture file.
struct ProcessOptions {
  std::optional<std::string> picturePath;  // draw the chart once into this PNG file, without a window
  int scale = 1;                           // the picture file's pixels per screen pixel, 1..8
  bool help = false;                       // print the help and end
  bool version = false;                    // print the version and end
  // A moving picture: `frames` charts, each `step` later than the one before, into an animated GIF
  // (gifPath) or a numbered PNG series (picturePath with a number in its name).
  std::optional<int> frames;
  SkyStep step{10};
  std::optional<std::string> gifPath;
  std::optional<std::string> svgPath;  // draw the chart once into this SVG file, without a window
  int framesPerSecond = 10;  // of the GIF, 1..50

  // More than one picture or a GIF: the moving picture's way rather than the single picture file.
  bool movingPicture() const { return frames.has_value() || gifPath.has_value(); }
  std::optional<std::string> place;        // the place's name, for latitude, longitude and zone
  std::optional<std::string> placesQuery;  // list the places of this name and end
  bool tonight = false;                    // list the night of the date at the place and end
  std::optional<int> moonPhasesYear;       // list the Moon's principal phases of this year and end
  std::optional<int> eclipseYears;         // list the eclipses seen from the place within these years and end
  ReportFormat reportFormat = ReportFormat::Table;  // how the lists are written
};

// What a run gives instead of the window, if anything: a list on standard output (one that --format may
// write as data, or one that is always a table), or picture files. A run gives one of them.
enum class Output { Window, List, DataList, Picture };

// Everything one start was given.
struct CommandOptions {
  StartOptions start;      // the observation and choices of the run
  ProcessOptions process;  // what the process does with it
};

// One option. An option with a placeholder takes a value ("--lat 47.5" or "--lat=47.5"); one without
// is a switch ("--now"). Its words are texts of the catalogue, so the help is assembled from the rows.
struct OptionRow {
  std::string_view name = {};                // "--lat"
  std::optional<Text> placeholder = {};      // of the value in the help, README and German manual: "GRAD"
  std::string_view englishPlaceholder = {};  // the same in the English manual: "DEGREES"
  std::optional<Text> expects = {};          // what a value must be, for "--lat erwartet ..."
  // Takes the value (empty for a switch, which always succeeds) into the options; false when the value
  // is not of the form.
  bool (*take)(const std::string& value, CommandOptions& options) = nullptr;
  // The value as a command line writes it for the start options (empty for a switch that is on), or
  // nothing where the options do not give it; none: a command line written for a chart leaves it out.
  std::optional<std::string> (*written)(const StartOptions& start) = nullptr;
  // The help's description, lines divided by "\n"; none: described together with the row above.
  std::optional<Text> help = {};
  bool onPage = true;  // the page accepts it
  // Options that must not be given with this one, or one without which this one means nothing, and the
  // message that refuses the combination.
  std::array<std::string_view, 2> notWith = {};
  std::string_view onlyWith = {};
  std::string_view orWith = {};  // another option that may stand for onlyWith
  bool onlyWithDataList = false;  // means nothing without a list that --format writes
  std::optional<Text> refusal = {};
  Output output = Output::Window;  // a list goes with no other list and no picture
};

// All options, in the order of the help.
std::span<const OptionRow> optionTable();

// The option as the help and the manual name it: "--lat GRAD" (or "--lat DEGREES" in English).
std::string optionSynopsis(const OptionRow& row, bool english = false);

// The command line that starts the program with the start options: the program's name, the switches that
// are on, then the options with values, each named and written as its row of the table reads it back.
std::string startCommandLine(const StartOptions& start);

// "2026-08-12" and "20:27", as --date and --time read them.
std::string writtenDate(CalendarDate date);
std::string writtenTime(TimeOfDay time);

// The arguments (without the program's name) read into options, or the one line that says which option
// is wrong and what it expects.
struct ParsedOptions {
  std::optional<CommandOptions> options;
  std::string error;
};

// The refusal is worded in the language that --lang asks for anywhere among the arguments (German when
// none does, or when its value is not a language the program speaks).
ParsedOptions parseStartOptions(const std::vector<std::string>& arguments, Edition edition = Edition::CommandLine);

// The language --lang asks for among the arguments (the last one given), German without one: read before
// anything else, so that every message about the options is already in that language.
Language requestedLanguage(const std::vector<std::string>& arguments, Edition edition = Edition::CommandLine);

// The help text in `language` with the options the edition accepts.
std::string helpText(Edition edition, Language language);

}  // namespace qv
