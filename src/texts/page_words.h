#pragma once
// The web page's own words (the line about the keys, the buttons, the error box, the messages), taken
// from the same tables as the program's, as a small script the page loads before its own:
//   var qvTexts = {"lang": "de", "title": "Quorvelandrix", "keys": "Antworten tippen, ...", ...};
// The page sets its language and fills its elements from qvTexts; "error" keeps its {1} (the error's
// number) and {2} (its message). Words composed from other tables than the texts (the key line and the
// chart's buttons, from the chart's keys) are given by the caller.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"
#include "texts/texts.h"

namespace qv {

struct PageWord {
  std::string_view key;  // the property of qvTexts
  Text text;
};

// Every text the page shows, under the name the page knows it by.
extern const std::array<PageWord, 12> PAGE_WORDS;

// A property of qvTexts composed elsewhere, in one language: its name and its value as JSON.
struct ComposedPageWord {
  std::string key;
  std::string json;
};
using ComposedPageWords = std::function<std::vector<ComposedPageWord>(Language)>;

// A JSON string (quotes included) of a UTF-8 text: quotes, backslashes and control characters escaped,
// everything else as it is.
std::string jsonString(std::string_view utf8);

// The script that defines qvTexts for `language`, the composed words after the texts.
std::string pageWordsScript(Language language, const ComposedPageWords& composed = {});

// The script loaded after that one: every language's words (qvLanguages, by code), and qvTexts replaced by
// those of the language the page's address asks for ("?lang=en"); without one, or with a language the
// program does not speak, qvTexts stays as it is.
std::string pageLanguagesScript(const ComposedPageWords& composed = {});

}  // namespace qv
