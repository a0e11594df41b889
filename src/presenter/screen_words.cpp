#include "presenter/screen_words.h"

#include "texts/texts.h"

namespace qv {

Screen::Words screenWords(Language language) {
  return {screenText(Text::INPUT_PROMPT, language), screenText(Text::PRESS_ANY_KEY, language)};
}

}  // namespace qv
