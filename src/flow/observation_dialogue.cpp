#include "flow/observation_dialogue.h"

#include <array>
#include <string>

#include "screen/text.h"
#include "views/dialogue_page.h"

namespace qv {

namespace {

// The introduction page, rows 1 to 28; an empty text is an empty row.
constexpr std::array<std::string_view, 28> INTRODUCTION = {
    "",
    "Dieses Programm rechnet die Positionen der Sterne, der Planeten, ",
    "des Mondes und der Sonne, inkl. Sonnen- und Mondfinsternis, und ",
    "zeigt sie an, wie sie an einem bestimmten Beobachtungspunkt auf ",
    "der Erde erscheinen. Zum Lernen k\x94nnen die Sternbilder einzeln",
    "mit Mauskklick abgerufen oder dargestellt werden.",
    "Die Grundlagen sind aus folgendem Buch entnommen:",
    "'Practical Astronomy with your Calculator' von P. Halvorsk-Tane",
    "Cambridge University Press",
    "",
    "Bei den Eingaben wird der Standardwert () mit *ENTER* best\x84tigt.",
    "Der Beobachtungspunkt ist standardm\x84ssig die Region Baden. Ein ",
    "anderer Beobachtungspunkt kann durch Eingabe der Koordinaten",
    "gew\x84hlt werden.",
    "Die Beobachtungszeit ist das aktuelle Datum und 21h GMT",
    "Andere Zeiten k\x94nnen als GMT, jedoch nicht als Lokalzeit,",
    "eingegeben werden (GMT = Mitteleurop\x84ische Winterzeit - 1h).",
    "Bei Sommerzeit:  GMT = Mitteleurop\x84ische Sommerzeit - 2h",
    "",
    "Sonst befolgen Sie die Anweisungen, viel Spass!",
    "",
    "Interessante Beobachtungen:",
    "Mondfinsternis: 4.4.1996 um 00:15",
    "Partielle Sonnenfinsternis: 12.10.1996 um 15:00",
    "Totale Sonnenfinsternis: 29.4.1976 um 10:45 bei 19\xF8N, 8.2\xF8O",
    "Venus-Transit: 8.6.2004 um 10:00",
    "Merkur-Transit: 11.11.2019 um 15:00",
    "",
};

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
std::string_view leapYearMessage(float year) {
  return isLeapYearOfCount(year) ? "Dies ist ein Schaltjahr" : "Dies ist kein Schaltjahr";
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

bool isRestart(std::string_view closingAnswer) { return upperCase(std::string(closingAnswer)) == "A"; }

// The rows above the position questions: an empty row and the two lines about the place.
constexpr std::array<std::string_view, 3> POSITION_HEADING = {
    "",
    "Koordinaten des Beobachtungspunkts eingeben:",
    "(default: Region Baden, Breitengrad = +47.5 / L\x84ngengrad = + 8.2)",
};

void askPosition(Screen& screen, ObservationInput& observation) {
  printRows(screen, POSITION_HEADING);
  observation.latitude =
      askCoordinate(screen, "Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 (", observation.latitude);
  observation.longitude = askCoordinate(screen, "L\x84ngengrad + f\x81r O, - f\x81r W (", observation.longitude);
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

void askDate(Screen& screen, ObservationInput& observation, bool restart, const std::optional<CalendarDate>& date) {
  if (!restart) observation.year = offeredDate(screen, date).year;
  observation.year = askDatePart(screen, "Jahr eingeben JJJJ (", observation.year, "); ");
  printRow(screen, leapYearMessage(observation.year));

  do {
    if (!restart) observation.month = offeredDate(screen, date).month;
    observation.month = askDatePart(screen, "Monat eingeben MM (", observation.month, ")");
  } while (observation.month > 12);

  do {
    if (!restart) observation.day = offeredDate(screen, date).day;
    observation.day = askDatePart(screen, "Tag eingeben JJ (", observation.day, ")");
  } while (observation.day > 31);

  printWeekdayRow(screen, "Dieser Tag ist ein ", dayNumber(observation.day, observation.month, observation.year));
}

// The time in brackets: whole default hours as always, a time given at start as HH:MM. The time offered
// is the answer's time until one is typed.
void offerTime(Screen& screen, ObservationInput& observation, const std::optional<TimeOfDay>& time) {
  constexpr std::string_view QUESTION = "GMT-Zeit eingeben HH:MM (";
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

void askTime(Screen& screen, ObservationInput& observation, const std::optional<TimeOfDay>& time) {
  for (;;) {
    offerTime(screen, observation, time);
    const std::string answer = screen.readText();
    if (answer.empty()) return;
    if (isMalformedTime(answer)) {
      printRowAfterGap(screen, "Format beachten!");
      continue;
    }
    observation.gmtHours = timeFromAnswer(answer);
    if (!(observation.gmtHours > 24 || observation.gmtHours < 0)) return;
  }
}

}  // namespace

void showIntroduction(Screen& screen) {
  printIntroduction(screen, INTRODUCTION, "Taste *Enter* dr\x81" "cken, um zu starten");
  screen.readNumber();  // only the Enter matters
}

void askObservation(Screen& screen, ObservationInput& observation, std::string_view closingAnswer,
                    const DialogueDefaults& defaults) {
  screen.clearScreen();
  observation.latitude = defaults.latitude;
  observation.longitude = defaults.longitude;
  askPosition(screen, observation);
  askDate(screen, observation, isRestart(closingAnswer), defaults.date);
  askTime(screen, observation, defaults.time);
}

ObservationInput offeredAnswers(Screen& screen, const DialogueDefaults& defaults) {
  ObservationInput answers;
  answers.latitude = defaults.latitude;
  answers.longitude = defaults.longitude;
  const CalendarDate date = offeredDate(screen, defaults.date);
  answers.year = date.year;
  answers.month = date.month;
  answers.day = date.day;
  answers.gmtHours = defaults.time ? hoursOfDay(*defaults.time) : DEFAULT_GMT_HOURS;
  return answers;
}

bool askStopOrContinue(Screen& screen) {
  printQuestionAfterGap(screen, "S eingeben f\x81r STOP, ENTER f\x81r weiter");
  return upperCase(screen.readText()) == "S";
}

}  // namespace qv
