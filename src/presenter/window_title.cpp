#include "presenter/window_title.h"

#include "texts/texts.h"

namespace qv {

std::string windowTitle(std::string_view part, Language language) {
  if (part.empty()) return std::string(utf8Text(Text::PROGRAM_NAME, language));
  return fillText(utf8Text(Text::TITLE_NOTICE, language), {part});
}

}  // namespace qv
