#include "screen/runtime_error.h"

namespace qv {

std::string_view runtimeErrorMessage(RuntimeError error) {
  switch (error) {
    case RuntimeError::IllegalFunctionCall:
      return "Illegal function call";
    case RuntimeError::Overflow:
      return "Overflow";
  }
  return "";
}

// raiseRuntimeError lives in screen.cpp beside the screen it reports through.

}  // namespace qv
