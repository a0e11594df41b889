#include "command/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program_flow.h"
#include "flow/start_options.h"
#include "picture/png_picture.h"
#include "window/window.h"

namespace qv {

namespace {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_BAD_OPTION = 2;

constexpr std::string_view HELP = R"(Aufruf: quorvelandrix [OPTIONEN]

Zeichnet den Sternhimmel, wie ihn ein Beobachter an einem Ort der Erde zu einer
Zeit in GMT sieht. Ohne Optionen fragt das Programm Ort, Datum und Zeit ab.

Optionen:
  --lat GRAD           Breitengrad in Grad, + für Nord (-89.9 bis 89.9)
  --lon GRAD           Längengrad in Grad, + für Ost (-180 bis 180)
  --date JJJJ-MM-TT    Datum (GMT); das Jahr darf negativ sein
  --time HH:MM         Zeit in GMT, 00:00 bis 24:00
  --now                Datum und Zeit von der Uhr des Systems, in GMT
                       (nicht zusammen mit --date oder --time)
  --lines, --no-lines  Sternbilder mit Linien verbinden oder nicht
                       (Standard: nicht)
  --constellation N    ohne Einleitung und Fragen gleich zeichnen: 0 alle Sterne
                       mit Sonne, Mond und Planeten, 1 bis 55 ein Sternbild,
                       56 nur Planeten
  --png DATEI          das Bild in eine PNG-Datei schreiben und enden (ohne
                       Fenster)
  --scale K            mit --png: K x 640 mal K x 480 Pixel, K von 1 bis 8
                       (Standard: 1)
  --help               diese Hilfe zeigen
  --version            die Version zeigen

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

void printError(const std::string& message) { std::fprintf(stderr, "quorvelandrix: %s\n", message.c_str()); }

// The chart of the options on an in-memory screen, saved as a PNG. A run-time error while drawing is
// answered as the error box's Yes would be.
int writePictureFile(const StartOptions& options) {
  Screen::Platform platform;
  platform.askContinue = [](RuntimeError error) {
    printError(std::string(runtimeErrorMessage(error)));
    return true;
  };
  Screen screen(platform);
  try {
    const ScreenErrorRoute errors(screen);  // computations' run-time errors answered the same way
    runProgram(screen, options);
  } catch (const ProgramEnd&) {
  }
  const std::vector<std::uint8_t> bytes = encodePng(screenPicture(screen, options.scale));
  if (bytes.empty()) {
    printError("das Bild lässt sich nicht als PNG kodieren");
    return EXIT_FAILED;
  }
  if (const auto reason = writeFileWhole(*options.picturePath, bytes, Overwrite::Allowed)) {
    printError("--png erwartet eine Datei, die sich schreiben lässt, nicht \u201E" + *options.picturePath +
               "\u201C (" + *reason + ")");
    return EXIT_BAD_OPTION;
  }
  return EXIT_DONE;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  const ParsedOptions parsed = parseStartOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    printError(parsed.error);
    return EXIT_BAD_OPTION;
  }
  const StartOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(HELP.data(), stdout);
    return EXIT_DONE;
  }
  if (options.version) {
    std::printf("quorvelandrix %s\n", QV_VERSION);
    return EXIT_DONE;
  }
  if (options.picturePath) return writePictureFile(options);
  return runInWindow([options](Screen& screen) { runProgram(screen, options); });
}

}  // namespace qv
