#pragma once
// The words of a run-time error, as the error box and standard error give them.
#include "errors/runtime_error.h"
#include "texts/texts.h"

namespace qv {

// The message of an error, ILLEGAL_FUNCTION_CALL or NUMBER_OVERFLOW.
Text runtimeErrorText(RuntimeError error);

}  // namespace qv
