#include "screen/program_end.h"

#include <cstdio>
#include <exception>

namespace qv {

bool runToEnd(const std::function<void(Screen&)>& program, Screen& screen) {
  try {
    const ScreenErrorRoute errors(screen);  // computations' run-time errors go to this screen's box
    program(screen);
  } catch (const ProgramEnd&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvelandrix: %s\n", e.what());
    return true;
  } catch (...) {
    std::fprintf(stderr, "quorvelandrix: unexpected failure\n");
    return true;
  }
  return false;
}

}  // namespace qv
