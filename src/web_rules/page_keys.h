#pragma once
// The page's words about the chart's keys, written from their table: the key line under the picture and
// the buttons a touch screen shows in the chart.
#include <vector>

#include "texts/language.h"
#include "texts/page_words.h"

namespace qv {

// qvTexts' "keys" (the key line) and "chartKeys" (the buttons: each one's label and the key it sends as
// the browser names it, [{"label": "+", "key": "+"}, ...]) in `language`.
std::vector<ComposedPageWord> pageKeyWords(Language language);

}  // namespace qv
