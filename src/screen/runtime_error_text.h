#pragma once
// What the error box says of a run-time error.
#include "errors/runtime_error.h"
#include "texts/texts.h"

namespace qv {

// The message of an error, ILLEGAL_FUNCTION_CALL or NUMBER_OVERFLOW.
Text runtimeErrorText(RuntimeError error);

}  // namespace qv
