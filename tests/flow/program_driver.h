#pragma once
// Drives the whole program on the in-memory screen the way a user would: answers the questions in
// order, clicks into the chart, leaves it with Esc, and reads the screen back through the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program_flow.h"
#include "options/option_table.h"
#include "support/headless.h"
#include "texts/texts.h"

namespace qv::flowtest {

// The start options of a command line, as the program reads them.
inline StartOptions optionsOf(const std::vector<std::string>& arguments) {
  const ParsedOptions parsed = parseStartOptions(arguments);
  EXPECT_TRUE(parsed.options) << parsed.error;
  return parsed.options.value_or(CommandOptions{}).start;
}

// The whole program started with the command line's arguments.
inline headless::HeadlessRun::Program startedWith(const std::vector<std::string>& arguments) {
  return [options = optionsOf(arguments)](Screen& screen) { runProgram(screen, options); };
}

// Typed answers of one observation dialogue; an empty text is a bare Enter (the default).
struct ObservationAnswers {
  std::string latitude;
  std::string longitude;
  std::string year;
  std::string month;
  std::string day;
  std::string time;
};

// The answers as one text for a test case's name ("lat_lon_year_month_day_time", empty answers as "").
inline std::string answersText(const ObservationAnswers& a) {
  return a.latitude + "_" + a.longitude + "_" + a.year + "_" + a.month + "_" + a.day + "_" + a.time;
}

inline constexpr char ESC = 27;

// Whether two screens show the same picture, pixel for pixel.
inline bool samePicture(const Screen& a, const Screen& b) {
  for (int y = 0; y < Screen::HEIGHT; ++y)
    for (int x = 0; x < Screen::WIDTH; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// A run whose system date is `date` (MM-DD-YYYY).
inline headless::HeadlessOptions onDate(std::string date) {
  headless::HeadlessOptions options;
  options.date = std::move(date);
  return options;
}

// A text as the dialogue prints it: starting at column 10.
inline std::string atQuestionColumn(std::string_view text) { return std::string(9, ' ') + std::string(text); }

// A question of the dialogue as it waits for the answer: its words, what follows them (the offered value
// in brackets) and the input prompt's "?".
inline std::string askedWith(Text question, std::string_view offered) {
  return screenText(question, Language::GERMAN) + std::string(offered) + "?";
}

// A question below the chart as its row reads while it waits for the answer.
inline std::string chartQuestionRow(Text question) {
  std::string row = " ";
  row += askedWith(question, "");
  return row;
}

// The hint below the panel while the chart waits for keys, as its row reads.
inline std::string continueHintRow() { return " " + screenText(Text::CONTINUE_WITH_ESC, Language::GERMAN); }

// No options but the language, as --lang gives it.
inline StartOptions startedIn(Language language) {
  StartOptions options;
  options.language = language;
  return options;
}

class ProgramDriver {
public:
  // The program started without options, in the run's language.
  explicit ProgramDriver(headless::HeadlessOptions options = {})
      : run_([language = options.language](Screen& screen) { runProgram(screen, startedIn(language)); },
             std::move(options)) {}
  // The program started some other way (with start options, say).
  ProgramDriver(headless::HeadlessRun::Program program, headless::HeadlessOptions options)
      : run_(std::move(program), std::move(options)) {}

  ~ProgramDriver() {
    // No step of a scripted run may raise a run-time error box.
    EXPECT_TRUE(run_.errorsRaised().empty()) << "run-time error boxes: " << run_.errorsRaised().size();
  }

  headless::HeadlessRun& run() { return run_; }
  const Screen& screen() const { return run_.screen(); }

  // Waits until the program asks for input; throws (failing the test at once) when it ended instead.
  void awaitInput() {
    if (!run_.waitForInput()) throw std::runtime_error("the program ended instead of asking for input");
  }

  // Types an answer and Enter once the program waits for it.
  void answer(std::string_view text) {
    awaitInput();
    run_.type(text);
    run_.type("\r");
  }

  void passIntroduction() { answer(""); }

  // Waits for the question, checks that it stands on the screen once as given, then answers it.
  void answerQuestion(std::string_view question, std::string_view text) {
    awaitInput();
    EXPECT_EQ(rowsContaining(question), 1) << question;
    answer(text);
  }

  void enterObservation(const ObservationAnswers& a) {
    for (const std::string* text : {&a.latitude, &a.longitude, &a.year, &a.month, &a.day, &a.time}) {
      answer(*text);
    }
  }

  // From the introduction to the interaction loop of the first chart: the observation, Enter at the stop
  // question, the J/N answer and the constellation choice.
  void drawFirstChart(const ObservationAnswers& a, std::string_view figureLines, std::string_view choice) {
    passIntroduction();
    enterObservation(a);
    answer("");  // go on
    answer(figureLines);
    answer(choice);
    awaitInput();
  }

  // Esc in the interaction loop, then waits for the closing question.
  void leaveChart() {
    awaitInput();
    run_.pressKey(ESC);
    awaitInput();
  }

  // The end notice, a key, and the program's end through endProgram.
  void expectEndNotice() {
    awaitInput();
    EXPECT_EQ(row(30), screenText(Text::PRESS_ANY_KEY, Language::GERMAN));
    run_.type("x");
    ASSERT_TRUE(run_.waitForEnd());
    EXPECT_TRUE(run_.endedByProgramEnd());
  }

  // Row 1..30 as shown, trailing blanks removed; cells holding pictures and the editing cursor read as
  // blanks.
  std::string row(int r) const {
    std::string text = headless::readTextCells(run_.screen(), r);
    for (char& c : text) {
      if (c == headless::UNREADABLE_CELL) c = ' ';
    }
    const Screen& screen = run_.screen();
    if (screen.waitingForInput() && screen.cursorRow() == r) text[screen.cursorColumn() - 1] = ' ';
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  // The part of a row left of the chart (the panel, the eclipse notices): the columns whose cells lie
  // wholly outside the horizon circle and clear of the east-west line and the compass letters.
  std::string panelRow(int r) const {
    const int top = 16 * (r - 1);
    const int bottom = top + 15;
    const int dy = bottom < 240 ? 240 - bottom : (top > 240 ? top - 240 : 0);
    int freeColumns = 80;
    if (dy <= 181) freeColumns = static_cast<int>((320 - std::sqrt(181.0 * 181 - dy * dy)) / 8);
    if (r == 15 || r == 16) freeColumns = std::min(freeColumns, 15);  // "O" at column 16
    if (r == 3 || r == 28) freeColumns = std::min(freeColumns, 39);   // "N" and "S" at column 40
    std::string text = row(r).substr(0, freeColumns);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  // Text from `column` on of row r.
  std::string rowFrom(int r, int column) const {
    const std::string text = row(r);
    return column - 1 < static_cast<int>(text.size()) ? text.substr(column - 1) : "";
  }

  // The name field of the chart: row 3 from column 45.
  std::string constellationName() const { return rowFrom(3, 45); }

  // How many of rows 1..30 contain `text`.
  int rowsContaining(std::string_view text) const {
    int count = 0;
    for (int r = 1; r <= Screen::TEXT_ROWS; ++r) count += row(r).find(text) != std::string::npos;
    return count;
  }

  void savePicture(const std::string& name) const {
    EXPECT_FALSE(headless::savePng(run_.screen(), name).empty()) << name;
  }

private:
  headless::HeadlessRun run_;
};

}  // namespace qv::flowtest
