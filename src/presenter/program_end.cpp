#include "presenter/program_end.h"

#include <cstdio>
#include <exception>
#include <string>

#include "texts/texts.h"

namespace qv {

void printErrorLine(std::string_view message, Language language) {
  const std::string line = fillText(utf8Text(Text::ERROR_LINE, language), {message});
  std::fprintf(stderr, "%s\n", line.c_str());
}

bool runToEnd(const std::function<void(Screen&)>& program, Screen& screen, Language language) {
  try {
    const ScreenErrorRoute errors(screen);  // computations' run-time errors go to this screen's box
    program(screen);
  } catch (const ProgramEnd&) {
  } catch (const std::exception& e) {
    printErrorLine(e.what(), language);
    return true;
  } catch (...) {
    printErrorLine(utf8Text(Text::UNEXPECTED_FAILURE, language), language);
    return true;
  }
  return false;
}

}  // namespace qv
