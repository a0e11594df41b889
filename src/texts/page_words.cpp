#include "texts/page_words.h"

#include <cstdio>

namespace qv {

const std::array<PageWord, 12> PAGE_WORDS = {{
    {"title", Text::PROGRAM_NAME},
    {"keys", Text::PAGE_KEYS},
    {"enter", Text::PAGE_ENTER_BUTTON},
    {"esc", Text::PAGE_ESC_BUTTON},
    {"ended", Text::PAGE_ENDED},
    {"restart", Text::PAGE_RESTART},
    {"notLoaded", Text::PAGE_NOT_LOADED},
    {"error", Text::ERROR_NUMBERED},
    {"continue", Text::CONTINUE_QUESTION},
    {"yes", Text::BUTTON_YES},
    {"no", Text::BUTTON_NO},
    {"notice", Text::TITLE_NOTICE},
}};

std::string jsonString(std::string_view utf8) {
  std::string json = "\"";
  for (const char character : utf8) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      json += '\\';
      json += character;
    } else if (character == '\n') {
      json += "\\n";
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      json += escape;
    } else {
      json += character;
    }
  }
  return json + "\"";
}

std::string pageWordsScript(Language language) {
  std::string script = "var qvTexts = {\n  \"lang\": " + jsonString(languageCode(language));
  for (const PageWord& word : PAGE_WORDS) {
    script += ",\n  " + jsonString(word.key) + ": " + jsonString(utf8Text(word.text, language));
  }
  return script + "\n};\n";
}

}  // namespace qv
