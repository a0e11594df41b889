#include "views/eclipse_page.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

constexpr float PAGE_COLUMN = 3;
constexpr int TITLE_ROW = 1;
constexpr int HEADINGS_ROW = 3;
constexpr int PROMPT_ROW = TEXT_ROWS;
constexpr std::string_view TYPING_MARK = "_";

// The page's lines by their rows: the title, the headings, the eclipses, the note after them, the prompt
// with the number typed and the mark where the next digit goes.
std::vector<std::pair<int, std::string>> pageLines(const EclipsePage& page) {
  std::vector<std::pair<int, std::string>> lines{{TITLE_ROW, page.title}, {HEADINGS_ROW, page.headings}};
  const int shown = std::min(static_cast<int>(page.rows.size()), ECLIPSE_PAGE_ROWS);
  for (int i = 0; i < shown; ++i) lines.emplace_back(ECLIPSE_PAGE_FIRST_ROW + i, page.rows[static_cast<std::size_t>(i)]);
  if (!page.note.empty() && shown < ECLIPSE_PAGE_ROWS) lines.emplace_back(ECLIPSE_PAGE_FIRST_ROW + shown + 1, page.note);
  lines.emplace_back(PROMPT_ROW, page.prompt + page.typed + std::string(TYPING_MARK));
  return lines;
}

}  // namespace

void drawEclipsePage(Screen& screen, const EclipsePage& page) {
  screen.clearScreen();
  for (const auto& [row, text] : pageLines(page)) {
    screen.setTextPosition(static_cast<float>(row), PAGE_COLUMN);
    screen.printText(text);
  }
}

}  // namespace qv
