#include "presenter/runtime_error_text.h"

namespace qv {

Text runtimeErrorText(RuntimeError error) {
  return error == RuntimeError::Overflow ? Text::NUMBER_OVERFLOW : Text::ILLEGAL_FUNCTION_CALL;
}

}  // namespace qv
