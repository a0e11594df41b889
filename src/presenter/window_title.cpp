#include "presenter/window_title.h"

#include "texts/texts.h"

namespace qv {

std::string windowTitle(std::string_view part) {
  if (part.empty()) return std::string(utf8Text(Text::PROGRAM_NAME));
  return fillText(utf8Text(Text::TITLE_NOTICE), {part});
}

}  // namespace qv
