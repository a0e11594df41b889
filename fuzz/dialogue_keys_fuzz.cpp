// The observation dialogue fed any key sequence through the in-memory screen: the number reading and
// the line editor at every question (Backspace, Tab, scan codes, code page 437 bytes), the date's
// repeats and the question whether to go on. When the keys run out the window closes. The answers the
// dialogue hands on keep its rules: a month of at most 12, a day of at most 31, a time from 0 to 24 h.
// The keys left over then go to the chart of the last answers, started as --constellation 0 starts it:
// its keys, the pages of the night (N) and of the Moon's month (M) among them, with Esc back to the chart,
// until the keys run out and the window closes.
// The same keys also go to the chart's page of eclipses (key F): whatever is typed, it chooses one of
// its rows or goes back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flow/eclipse_choice.h"
#include "flow/observation_dialogue.h"
#include "flow/program_flow.h"
#include "fuzz_check.h"
#include "screen/screen.h"

namespace {

// A screen on this thread: a fixed date, every error box answered Yes, and the window closed as soon as
// the program waits for a key that is not there.
struct ClosingScreen {
  ClosingScreen() : screen(platform()) {}
  qv::Screen::Platform platform() {
    qv::Screen::Platform p;
    p.localDate = [] { return std::string("06-15-2025"); };
    p.askContinue = [](qv::RuntimeError) { return true; };
    p.waitForInput = [this](int, const std::function<bool()>&) { screen.requestClose(); };
    return p;
  }
  qv::Screen screen;
};

void checkAnswers(const qv::ObservationInput& answers) {
  QV_FUZZ_CHECK(!(answers.month > 12) && !(answers.day > 31));
  QV_FUZZ_CHECK(answers.gmtHours >= 0 && answers.gmtHours <= 24);
}

// The start options of the answers: their place and moment, the chart drawn at once.
qv::StartOptions chartOf(const qv::ObservationInput& answers) {
  qv::StartOptions options;
  options.latitude = answers.latitude;
  options.longitude = answers.longitude;
  options.date = qv::CalendarDate{answers.year, answers.month, answers.day};
  const int minutes = static_cast<int>(answers.gmtHours * 60);
  options.time = qv::TimeOfDay{minutes / 60, minutes % 60};
  options.constellation = 0;
  return options;
}

// The page of the eclipses seen from Baden from 1.8.2026, computed once.
const qv::EclipsePage& eclipsePage() {
  static const qv::EclipsePage page = [] {
    qv::ObservationInput input;
    input.latitude = 47.5f;
    input.longitude = 8.2f;
    input.year = 2026;
    input.month = 8;
    input.day = 1;
    input.gmtHours = 12;
    const qv::Observation observation = qv::completeObservation(input);
    return qv::eclipsePage(qv::nextEclipsesSeen(observation, std::nullopt), observation, std::nullopt,
                           qv::Language::GERMAN);
  }();
  return page;
}

void chooseOnEclipsePage(std::string_view keys) {
  ClosingScreen closing;
  closing.screen.pushKeys(keys);
  try {
    const std::optional<int> chosen = qv::chooseOnPage(closing.screen, eclipsePage());
    if (chosen) QV_FUZZ_CHECK(*chosen >= 0 && *chosen < static_cast<int>(eclipsePage().rows.size()));
  } catch (const qv::ProgramEnd&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chooseOnEclipsePage(std::string_view(reinterpret_cast<const char*>(data), size));
  ClosingScreen closing;
  qv::Screen& screen = closing.screen;
  screen.pushKeys(std::string_view(reinterpret_cast<const char*>(data), size));
  const qv::ScreenErrorRoute errors(screen);
  qv::ObservationInput answers;
  std::string closingAnswer;
  try {
    for (;;) {
      qv::askObservation(screen, qv::Language::GERMAN, answers, closingAnswer);
      checkAnswers(answers);
      if (qv::askStopOrContinue(screen, qv::Language::GERMAN)) break;
      closingAnswer = screen.readText();  // "A" keeps the date of the answers before
    }
  } catch (const qv::ProgramEnd&) {
    return 0;
  }
  bool ended = false;
  try {
    qv::runProgram(screen, chartOf(answers));
  } catch (const qv::ProgramEnd&) {
    ended = true;
  }
  QV_FUZZ_CHECK(ended);  // the program ends only when the window closes
  return 0;
}
