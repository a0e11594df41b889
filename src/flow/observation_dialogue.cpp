#include "flow/observation_dialogue.h"

#include <array>
#include <string>
#include <vector>

#include "screen/text.h"
#include "flow/shown_words.h"
#include "texts/texts.h"
#include "views/dialogue_page.h"

namespace qv {

namespace {

// Latitude or longitude, asked with the value offered: an empty answer keeps the value, anything else is
// the number it begins with.
float askCoordinate(Screen& screen, std::string_view question, float value) {
  printQuestionWithDefault(screen, question, value, ")");
  const std::string answer = screen.readText();
  return answer.empty() ? value : static_cast<float>(numberFromText(answer));
}

// A year, month or day, asked with the value offered: 0 (also from an empty answer) keeps the value.
float askDatePart(Screen& screen, std::string_view question, float value, std::string_view closing) {
  printQuestionWithDefault(screen, question, value, closing);
  const float answer = screen.readNumber();
  return answer != 0 ? answer : value;
}

// The year as the day count has it: no year 0, so -1 is tested as 0 (isLeapYearOfCount).
std::string_view leapYearMessage(float year, Language language) {
  return screenText(isLeapYearOfCount(year) ? Text::LEAP_YEAR : Text::NO_LEAP_YEAR, language);
}

// Too short, or four characters with ":" in third place.
bool isMalformedTime(std::string_view answer) {
  return answer.size() < 4 || (answer.size() == 4 && answer[2] == ':');
}

// The hours are the first character of a 4-character answer, else its first two; the minutes are always
// the last two characters.
float timeFromAnswer(const std::string& answer) {
  const std::string hours = leftText(answer, answer.size() == 4 ? 1 : 2);
  const std::string minutes = rightText(answer, 2);
  return static_cast<float>(static_cast<long double>(numberFromText(hours)) +
                            static_cast<long double>(numberFromText(minutes)) / 60);
}

bool isRestart(std::string_view closingAnswer, Language language) {
  return upperCase(std::string(closingAnswer)) == screenText(Text::ANSWER_RESTART, language);
}

// The rows above the position questions: an empty row and the two lines about the place.
std::array<std::string_view, 3> positionHeading(Language language) {
  return {"", screenText(Text::ENTER_COORDINATES, language), screenText(Text::DEFAULT_POSITION, language)};
}

// The first page of questions: the rows about the place on a cleared screen, then its two questions.
void askPosition(Screen& screen, ObservationInput& observation, Language language) {
  printRows(screen, positionHeading(language), RowsStart::OnAClearedScreen);
  observation.latitude = askCoordinate(screen, screenText(Text::ASK_LATITUDE, language), observation.latitude);
  observation.longitude = askCoordinate(screen, screenText(Text::ASK_LONGITUDE, language), observation.longitude);
}

// The date the questions offer: the date the program was started with, or today's date from the screen's
// clock ("MM-DD-YYYY").
CalendarDate offeredDate(Screen& screen, const std::optional<CalendarDate>& date) {
  if (date) return *date;
  const std::string today = screen.currentDate();
  return {static_cast<float>(numberFromText(rightText(today, 4))),
          static_cast<float>(numberFromText(leftText(today, 2))),
          static_cast<float>(numberFromText(middleText(today, 4, 2)))};
}

void askDate(Screen& screen, ObservationInput& observation, bool restart, const std::optional<CalendarDate>& date,
             Language language) {
  if (!restart) observation.year = offeredDate(screen, date).year;
  observation.year = askDatePart(screen, screenText(Text::ASK_YEAR, language), observation.year, "); ");
  printRow(screen, leapYearMessage(observation.year, language));

  do {
    if (!restart) observation.month = offeredDate(screen, date).month;
    observation.month = askDatePart(screen, screenText(Text::ASK_MONTH, language), observation.month, ")");
  } while (observation.month > 12);

  do {
    if (!restart) observation.day = offeredDate(screen, date).day;
    observation.day = askDatePart(screen, screenText(Text::ASK_DAY, language), observation.day, ")");
  } while (observation.day > 31);

  const float day = dayNumber(observation.day, observation.month, observation.year);
  printWeekdayRow(screen, screenText(Text::THIS_DAY_IS, language), day, weekdayNames(language));
}

// The time in brackets: whole default hours as always, a time given at start as HH:MM. The time offered
// is the answer's time until one is typed.
void offerTime(Screen& screen, ObservationInput& observation, const std::optional<TimeOfDay>& time, Language language) {
  const std::string_view QUESTION = screenText(Text::ASK_TIME, language);
  if (time) {
    observation.gmtHours = hoursOfDay(*time);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d)", time->hours, time->minutes);
    printTimeQuestion(screen, QUESTION, text, observation.gmtHours);
    return;
  }
  observation.gmtHours = DEFAULT_GMT_HOURS;
  printTimeQuestion(screen, QUESTION, std::nullopt, observation.gmtHours);
}

void askTime(Screen& screen, ObservationInput& observation, const std::optional<TimeOfDay>& time, Language language) {
  for (;;) {
    offerTime(screen, observation, time, language);
    const std::string answer = screen.readText();
    if (answer.empty()) return;
    if (isMalformedTime(answer)) {
      printRowAfterGap(screen, screenText(Text::MIND_THE_FORMAT, language));
      continue;
    }
    observation.gmtHours = timeFromAnswer(answer);
    if (!(observation.gmtHours > 24 || observation.gmtHours < 0)) return;
  }
}

}  // namespace

void showIntroduction(Screen& screen, Language language) {
  const std::vector<std::string_view> rows = textLines(screenText(Text::INTRODUCTION, language));
  printIntroduction(screen, rows, screenText(Text::PRESS_ENTER_TO_START, language));
  screen.readNumber();  // only the Enter matters
}

void askObservation(Screen& screen, Language language, ObservationInput& observation, std::string_view closingAnswer,
                    const DialogueDefaults& defaults) {
  observation.latitude = defaults.latitude;
  observation.longitude = defaults.longitude;
  askPosition(screen, observation, language);
  askDate(screen, observation, isRestart(closingAnswer, language), defaults.date, language);
  askTime(screen, observation, defaults.time, language);
}

ObservationInput offeredAnswers(Screen& screen, const DialogueDefaults& defaults) {
  ObservationInput answers;
  answers.latitude = defaults.latitude;
  answers.longitude = defaults.longitude;
  const CalendarDate date = offeredDate(screen, defaults.date);
  answers.year = date.year;
  answers.month = date.month;
  answers.day = date.day;
  answers.gmtHours = offeredGmtHours(defaults.time);
  return answers;
}

bool askStopOrContinue(Screen& screen, Language language) {
  printQuestionAfterGap(screen, screenText(Text::ASK_STOP_OR_CONTINUE, language));
  return screen.readAnswer() == screenText(Text::ANSWER_STOP, language);
}

}  // namespace qv
