#include "views/dialogue_page.h"

#include "views/names.h"

namespace qv {

void printRow(Screen& screen, std::string_view text) {
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText(text);
  screen.endLine();
}

void printRows(Screen& screen, std::span<const std::string_view> rows, RowsStart start) {
  if (start == RowsStart::OnAClearedScreen) screen.clearScreen();
  for (std::string_view row : rows) {
    if (!row.empty()) {
      screen.tabToColumn(QUESTION_COLUMN);
      screen.printText(row);
    }
    screen.endLine();
  }
}

void printRowAfterGap(Screen& screen, std::string_view text) {
  screen.endLine();
  printRow(screen, text);
}

void printQuestion(Screen& screen, std::string_view text) {
  screen.endLine();
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText(text);
}

void printQuestionAfterGap(Screen& screen, std::string_view text) {
  screen.endLine();
  printQuestion(screen, text);
}

void printQuestionWithDefault(Screen& screen, std::string_view text, float value, std::string_view closing) {
  printQuestion(screen, text);
  screen.printNumber(value);
  screen.printText(closing);
}

void printTimeQuestion(Screen& screen, std::string_view text, std::optional<std::string_view> givenTime,
                       float defaultHours) {
  printQuestion(screen, text);
  if (givenTime) {
    screen.printText(*givenTime);
    return;
  }
  screen.printFormatted("##", defaultHours);
  screen.printText(":00)");
}

void printWeekdayRow(Screen& screen, std::string_view text, float dayNumber, const WeekdayNames& names) {
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText(text);
  printWeekday(screen, dayNumber, names);
}

void printIntroduction(Screen& screen, std::span<const std::string_view> rows, std::string_view prompt) {
  printRows(screen, rows);
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText(prompt);
}

}  // namespace qv
