#include "command/command_line.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "animation/frame_files.h"
#include "command/frame_progress.h"
#include "flow/program_flow.h"
#include "geonames/geonames_places.h"
#include "options/option_table.h"
#include "options/place_start.h"
#include "picture/png_picture.h"
#include "places/places.h"
#include "presenter/program_end.h"
#include "presenter/runtime_error_text.h"
#include "presenter/screen_words.h"
#include "sky_lists/eclipse_rows.h"
#include "sky_lists/night_rows.h"
#include "sky_lists/phase_rows.h"
#include "svg/svg_picture.h"
#include "texts/texts.h"
#include "window/window.h"

namespace qv {

namespace {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_BAD_OPTION = 2;

// A screen without a window in the run's language, on which a run-time error while drawing is answered
// as the error box's Yes would be, after its message on standard error.
Screen::Platform pictureFilePlatform(Language language) {
  Screen::Platform platform;
  platform.askContinue = [language](RuntimeError error) {
    printErrorLine(utf8Text(runtimeErrorText(error), language), language);
    return true;
  };
  platform.words = screenWords(language);
  return platform;
}

// The chart of the options on an in-memory screen, saved as a PNG.
int writePictureFile(const CommandOptions& options) {
  const Language language = options.start.language;
  Screen screen(pictureFilePlatform(language));
  try {
    const ScreenErrorRoute errors(screen);  // computations' run-time errors answered the same way
    drawStartPicture(screen, options.start);
  } catch (const ProgramEnd&) {
  }
  const std::vector<std::uint8_t> bytes = encodePng(screenPicture(screen, options.process.scale));
  if (bytes.empty()) {
    printErrorLine(utf8Text(Text::PICTURE_NOT_ENCODED, language), language);
    return EXIT_FAILED;
  }
  const std::string& path = *options.process.picturePath;
  if (const auto reason = writeFileWhole(path, bytes, Overwrite::Allowed)) {
    printErrorLine(fillText(utf8Text(Text::PICTURE_FILE_NOT_WRITABLE, language), {path, *reason}), language);
    return EXIT_BAD_OPTION;
  }
  return EXIT_DONE;
}

// The chart of the options on an in-memory screen that records its drawing, saved as an SVG picture.
int writeSvgFile(const CommandOptions& options) {
  const Language language = options.start.language;
  Screen screen(pictureFilePlatform(language));
  screen.recordDrawing();
  try {
    const ScreenErrorRoute errors(screen);
    drawStartPicture(screen, options.start);
  } catch (const ProgramEnd&) {
  }
  const std::string svg = svgPicture(screen.drawingRecord(), screen.palette());
  const std::string& path = *options.process.svgPath;
  if (const auto reason = writeFileWhole(path, std::vector<std::uint8_t>(svg.begin(), svg.end()), Overwrite::Allowed)) {
    printErrorLine(fillText(utf8Text(Text::SVG_FILE_NOT_WRITABLE, language), {path, *reason}), language);
    return EXIT_BAD_OPTION;
  }
  return EXIT_DONE;
}

// The files of a moving picture: the GIF, or the numbered series of PNG files.
std::unique_ptr<FrameFiles> movingPictureFiles(const CommandOptions& options) {
  const ProcessOptions& process = options.process;
  if (process.gifPath)
    return gifFile(*process.gifPath, Screen::WIDTH * process.scale, Screen::HEIGHT * process.scale,
                   process.framesPerSecond, startPalette(options.start));
  return pngSeries(*numberedName(*process.picturePath));
}

// The reason a moving picture's file failed, as one line; a file that could not be written is a bad
// option (2), a picture that could not be encoded a failure (1).
int reportFileFailure(const ProcessOptions& process, const FileFailure& failure, Language language) {
  if (failure.encoding) {
    printErrorLine(process.gifPath ? fillText(utf8Text(Text::GIF_NOT_ENCODED, language), {failure.reason})
                                   : std::string(utf8Text(Text::PICTURE_NOT_ENCODED, language)),
                   language);
    return EXIT_FAILED;
  }
  const Text text = process.gifPath ? Text::GIF_FILE_NOT_WRITABLE : Text::PICTURE_FILE_NOT_WRITABLE;
  printErrorLine(fillText(utf8Text(text, language), {failure.file, failure.reason}), language);
  return EXIT_BAD_OPTION;
}

// The charts of the options' moments as an animated GIF or a numbered PNG series, with the progress on
// standard error when that is a terminal.
int writeMovingPicture(const CommandOptions& options) {
  const ProcessOptions& process = options.process;
  const std::unique_ptr<FrameFiles> files = movingPictureFiles(options);
  if (files->failure()) return reportFileFailure(process, *files->failure(), options.start.language);
  const FrameSeries series{process.frames.value_or(1), process.step};
  FrameProgress progress(series.count, ::isatty(STDERR_FILENO) == 1, FrameProgress::Clock::now(),
                         [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
                         options.start.language);
  Screen screen(pictureFilePlatform(options.start.language));
  FramesOutcome outcome = FramesOutcome::Stopped;
  try {
    const ScreenErrorRoute errors(screen);
    outcome = drawStartFrames(screen, options.start, series, [&](int frame) {
      files->add(screenPicture(screen, process.scale));
      progress.framesDone(frame + 1, FrameProgress::Clock::now());
      return !files->failure();
    });
  } catch (const ProgramEnd&) {
  }
  progress.finish();
  if (outcome == FramesOutcome::BeyondTheCalendar) {
    printErrorLine(utf8Text(Text::FRAMES_BEYOND_CALENDAR, options.start.language), options.start.language);
    return EXIT_BAD_OPTION;
  }
  if (outcome == FramesOutcome::Drawn) files->finish();
  if (files->failure()) return reportFileFailure(process, *files->failure(), options.start.language);
  return outcome == FramesOutcome::Drawn ? EXIT_DONE : EXIT_FAILED;
}

// --places lists at most this many.
constexpr std::size_t PLACES_LISTED = 20;

// The most populous place of a name in libgeonames' list.
std::optional<FoundPlace> placeInList(const std::string& name) {
  const std::vector<Place> found = findPlaces(geonamesPlaces(), name, 1);
  if (found.empty()) return std::nullopt;
  return FoundPlace{found[0].name, found[0].zone, found[0].latitude, found[0].longitude};
}

// --places: the places of the name, one a line, or the line that there are none.
int listPlaces(const std::string& query, Language language) {
  std::string lines;
  for (const Place& place : findPlaces(geonamesPlaces(), query, PLACES_LISTED)) {
    lines += fillText(utf8Text(Text::PLACE_LINE, language),
                      {place.name, place.state, place.country, roundedCoordinate(place.latitude),
                       roundedCoordinate(place.longitude), place.zone, std::to_string(place.inhabitants)});
    lines += '\n';
  }
  if (lines.empty()) {
    printErrorLine(fillText(utf8Text(Text::PLACE_UNKNOWN, language), {query}), language);
    return EXIT_BAD_OPTION;
  }
  std::fputs(lines.c_str(), stdout);
  return EXIT_DONE;
}

int printText(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  return EXIT_DONE;
}

// A list on standard output; a list whose moments leave the precise sky's years is a bad option, its
// refusal on standard error.
int printList(const ListText& list, Language language) {
  if (list.reach == ListReach::Within) return printText(list.text);
  printErrorLine(list.text, language);
  return EXIT_BAD_OPTION;
}

// --eclipses: the eclipses seen from the options' place within the years asked for.
int listEclipses(const CommandOptions& options, GmtMoment now) {
  const ProcessOptions& process = options.process;
  const ListText list = eclipseListText(options.start, *process.eclipseYears, process.reportFormat, now);
  return printList(list, options.start.language);
}

// --tonight: the night of the date as given (on the place's clock) at the options' place.
int listTonight(std::optional<CalendarDate> date, const CommandOptions& placed, GmtMoment now) {
  const ListText list = tonightListText(date, placed.start, placed.process.reportFormat, now);
  return printList(list, placed.start.language);
}

// --moon-phases: the Moon's principal phases of the year on the options' clock.
// (The options take only a year of the precise sky's.)
int listMoonPhases(const CommandOptions& options) {
  return printText(moonPhasesListText(*options.process.moonPhasesYear, {options.start.zone},
                                      options.process.reportFormat, options.start.language));
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedOptions parsed = parseStartOptions(arguments);
  if (!parsed.options) {
    printErrorLine(parsed.error, requestedLanguage(arguments));
    return EXIT_BAD_OPTION;
  }
  const ProcessOptions& process = parsed.options->process;
  const Language language = parsed.options->start.language;
  if (process.help) {
    std::fputs(helpText(Edition::CommandLine, language).c_str(), stdout);
    return EXIT_DONE;
  }
  if (process.version) {
    std::printf("quorvelandrix %s\n", QV_VERSION);
    return EXIT_DONE;
  }
  if (process.placesQuery) return listPlaces(*process.placesQuery, language);
  const GmtMoment now = currentGmtMoment();
  const PlacedOptions placed = placeAndLocalTime(*parsed.options, now, placeInList, Edition::CommandLine);
  if (!placed.options) {
    printErrorLine(placed.error, language);
    return EXIT_BAD_OPTION;
  }
  const CommandOptions& options = *placed.options;
  if (options.process.tonight) return listTonight(parsed.options->start.date, options, now);
  if (options.process.moonPhasesYear) return listMoonPhases(options);
  if (options.process.eclipseYears) return listEclipses(options, now);
  if (options.process.movingPicture()) return writeMovingPicture(options);
  if (options.process.picturePath) return writePictureFile(options);
  if (options.process.svgPath) return writeSvgFile(options);
  return runInWindow([start = options.start](Screen& screen) { runProgram(screen, start); },
                     options.start.language);
}

}  // namespace qv
