#include "texts/texts.h"

#include <vector>

#include "texts/code_page_437.h"
#include "texts/language_table.h"

namespace qv {

namespace {

// A language's texts as code page 437, converted once at first use.
struct ScreenTable {
  std::array<std::string, TEXT_COUNT> texts;
  std::array<std::string, LAST_CONSTELLATION_NAME + 1> listEntries;
  std::array<std::string, LAST_CONSTELLATION_NAME + 1> shownNames;
};

ScreenTable convertedTable(const LanguageTable& table) {
  ScreenTable screen;
  for (int i = 0; i < TEXT_COUNT; ++i) screen.texts[i] = codePage437FromUtf8(table.texts[i].words);
  for (int number = 0; number <= LAST_CONSTELLATION_NAME; ++number) {
    screen.listEntries[number] = codePage437FromUtf8(table.constellations[number].listEntry);
    screen.shownNames[number] = codePage437FromUtf8(table.constellations[number].shownName);
  }
  return screen;
}

const ScreenTable& screenTable(Language language) {
  static const std::array<ScreenTable, LANGUAGE_COUNT> TABLES = [] {
    std::array<ScreenTable, LANGUAGE_COUNT> tables;
    for (int i = 0; i < LANGUAGE_COUNT; ++i) tables[i] = convertedTable(languageTable(static_cast<Language>(i)));
    return tables;
  }();
  return TABLES[static_cast<int>(language)];
}

bool isConstellationNumber(int number) { return number >= 0 && number <= LAST_CONSTELLATION_NAME; }

const std::string& noText() {
  static const std::string EMPTY;
  return EMPTY;
}

}  // namespace

const LanguageTable& languageTable(Language language) {
  switch (language) {
    case Language::GERMAN:
      return GERMAN_TABLE;
    case Language::ENGLISH:
      return ENGLISH_TABLE;
  }
  return GERMAN_TABLE;
}

std::string_view utf8Text(Text text, Language language) {
  return languageTable(language).texts[static_cast<int>(text)].words;
}

const std::string& screenText(Text text, Language language) {
  return screenTable(language).texts[static_cast<int>(text)];
}

const std::string& screenWeekday(int index, Language language) {
  if (index < 0 || index > 6) return noText();
  return screenText(static_cast<Text>(static_cast<int>(Text::SUNDAY) + index), language);
}

ConstellationWords constellationWords(int number, Language language) {
  if (!isConstellationNumber(number)) return {};
  return languageTable(language).constellations[number];
}

const std::string& screenListEntry(int number, Language language) {
  return isConstellationNumber(number) ? screenTable(language).listEntries[number] : noText();
}

const std::string& screenConstellationName(int number, Language language) {
  return isConstellationNumber(number) ? screenTable(language).shownNames[number] : noText();
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
                             pattern[i + 1] <= '9' && pattern[i + 2] == '}';
    const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (placeholder && index < values.size()) {
      filled.append(values.begin()[index]);
      i += 2;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace qv
