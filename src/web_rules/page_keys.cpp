#include "web_rules/page_keys.h"

#include <string>

#include "chart_keys/key_words.h"
#include "web_rules/web_keys.h"

namespace qv {

std::vector<ComposedPageWord> pageKeyWords(Language language) {
  std::string buttons = "[";
  for (const ChartKeyButton& button : chartKeyButtons(language)) {
    if (buttons.size() > 1) buttons += ", ";
    buttons += "{\"label\": " + jsonString(button.label) + ", \"key\": " + jsonString(browserKeyOf(button.key)) + "}";
  }
  return {{"keys", jsonString(pageKeyLine(language))}, {"chartKeys", buttons + "]"}};
}

}  // namespace qv
