#include "screen/program_end.h"

#include <cstdio>
#include <exception>
#include <string>

#include "texts/texts.h"

namespace qv {

void printErrorLine(std::string_view message) {
  const std::string line = fillText(utf8Text(Text::ERROR_LINE), {message});
  std::fprintf(stderr, "%s\n", line.c_str());
}

bool runToEnd(const std::function<void(Screen&)>& program, Screen& screen) {
  try {
    const ScreenErrorRoute errors(screen);  // computations' run-time errors go to this screen's box
    program(screen);
  } catch (const ProgramEnd&) {
  } catch (const std::exception& e) {
    printErrorLine(e.what());
    return true;
  } catch (...) {
    printErrorLine(utf8Text(Text::UNEXPECTED_FAILURE));
    return true;
  }
  return false;
}

}  // namespace qv
