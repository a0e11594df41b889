#pragma once
// The text pages of the dialogue as the program prints them: the introduction, the questions with their
// offered answers in brackets, and the messages between them. The words are handed in; the answers are
// read by the dialogue itself.
#include <optional>
#include <span>
#include <string_view>

#include "screen/screen.h"
#include "views/names.h"

namespace qv {

// The column every row of the dialogue starts at.
inline constexpr int QUESTION_COLUMN = 10;

// A message row: the text at column 10, then the line end.
void printRow(Screen& screen, std::string_view text);

// Whether message rows continue the page shown or begin a new one on a cleared screen.
enum class RowsStart { OnThePage, OnAClearedScreen };

// Message rows one after the other; an empty text is an empty row.
void printRows(Screen& screen, std::span<const std::string_view> rows, RowsStart start = RowsStart::OnThePage);

// An empty row, then a message row.
void printRowAfterGap(Screen& screen, std::string_view text);

// A question at column 10 on a fresh row, left open for the answer.
void printQuestion(Screen& screen, std::string_view text);

// An empty row, then a question.
void printQuestionAfterGap(Screen& screen, std::string_view text);

// A question whose offered value stands in brackets behind it: the text, the value in plain form and one
// blank, then `closing`.
void printQuestionWithDefault(Screen& screen, std::string_view text, float value, std::string_view closing);

// The time question with the time offered: `givenTime` as it is written ("15:00)"), or without one the whole
// `defaultHours` (two places) and ":00)".
void printTimeQuestion(Screen& screen, std::string_view text, std::optional<std::string_view> givenTime,
                       float defaultHours);

// At column 10 the text, then the weekday name of the day number with its line end (views/names.h).
void printWeekdayRow(Screen& screen, std::string_view text, float dayNumber, const WeekdayNames& names);

// The introduction: its rows (an empty text is an empty row), then the prompt at column 10, left open.
void printIntroduction(Screen& screen, std::span<const std::string_view> rows, std::string_view prompt);

}  // namespace qv
