#include "command/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program_flow.h"
#include "options/option_table.h"
#include "picture/png_picture.h"
#include "screen/program_end.h"
#include "texts/texts.h"
#include "window/window.h"

namespace qv {

namespace {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_BAD_OPTION = 2;

// The chart of the options on an in-memory screen, saved as a PNG. A run-time error while drawing is
// answered as the error box's Yes would be.
int writePictureFile(const CommandOptions& options) {
  const Language language = options.start.language;
  Screen::Platform platform;
  platform.askContinue = [language](RuntimeError error) {
    printErrorLine(utf8Text(runtimeErrorText(error), language));
    return true;
  };
  platform.language = language;
  Screen screen(platform);
  try {
    const ScreenErrorRoute errors(screen);  // computations' run-time errors answered the same way
    drawStartPicture(screen, options.start);
  } catch (const ProgramEnd&) {
  }
  const std::vector<std::uint8_t> bytes = encodePng(screenPicture(screen, options.process.scale));
  if (bytes.empty()) {
    printErrorLine(utf8Text(Text::PICTURE_NOT_ENCODED, language));
    return EXIT_FAILED;
  }
  const std::string& path = *options.process.picturePath;
  if (const auto reason = writeFileWhole(path, bytes, Overwrite::Allowed)) {
    printErrorLine(fillText(utf8Text(Text::PICTURE_FILE_NOT_WRITABLE, language), {path, *reason}));
    return EXIT_BAD_OPTION;
  }
  return EXIT_DONE;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  const ParsedOptions parsed = parseStartOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    printErrorLine(parsed.error);
    return EXIT_BAD_OPTION;
  }
  const CommandOptions& options = *parsed.options;
  if (options.process.help) {
    std::fputs(helpText(Edition::CommandLine, options.start.language).c_str(), stdout);
    return EXIT_DONE;
  }
  if (options.process.version) {
    std::printf("quorvelandrix %s\n", QV_VERSION);
    return EXIT_DONE;
  }
  if (options.process.picturePath) return writePictureFile(options);
  return runInWindow([start = options.start](Screen& screen) { runProgram(screen, start); },
                     options.start.language);
}

}  // namespace qv
