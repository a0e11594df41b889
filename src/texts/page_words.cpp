#include "texts/page_words.h"

#include <cstdio>

namespace qv {

const std::array<PageWord, 12> PAGE_WORDS = {{
    {"title", Text::PROGRAM_NAME},
    {"enter", Text::PAGE_ENTER_BUTTON},
    {"esc", Text::PAGE_ESC_BUTTON},
    {"saveSvg", Text::PAGE_SAVE_SVG},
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

namespace {

// The page's words in `language` as a JSON object, one property a line.
std::string wordsObject(Language language, const ComposedPageWords& composed) {
  std::string object = "{\n  \"lang\": " + jsonString(languageCode(language));
  for (const PageWord& word : PAGE_WORDS) {
    object += ",\n  " + jsonString(word.key) + ": " + jsonString(utf8Text(word.text, language));
  }
  if (composed) {
    for (const ComposedPageWord& word : composed(language)) object += ",\n  " + jsonString(word.key) + ": " + word.json;
  }
  return object + "\n}";
}

}  // namespace

std::string pageWordsScript(Language language, const ComposedPageWords& composed) {
  return "var qvTexts = " + wordsObject(language, composed) + ";\n";
}

std::string pageLanguagesScript(const ComposedPageWords& composed) {
  std::string script = "var qvLanguages = {";
  for (int i = 0; i < LANGUAGE_COUNT; ++i) {
    const auto language = static_cast<Language>(i);
    script += (i > 0 ? ",\n" : "\n") + jsonString(languageCode(language)) + ": " + wordsObject(language, composed);
  }
  // The last lang parameter the program speaks decides, as the program's --lang does.
  return script + R"(
};
(function () {
  for (const code of new URLSearchParams(window.location.search).getAll('lang')) {
    if (Object.prototype.hasOwnProperty.call(qvLanguages, code)) qvTexts = qvLanguages[code];
  }
})();
)";
}

}  // namespace qv
