// Random input through the whole program on the in-memory screen: typed answers in every question
// (sensible, odd, huge and plain random bytes, with Backspaces and Tabs), clicks, drags and keys in the
// chart, every closing answer, the end notice, the window closed at odd moments and the error box
// answered. Nothing may crash, trip a sanitizer or hang: after every completed answer, every click, drag
// and key the program must be waiting for input again, or have ended, within a generous time.
//
// The phase the program is in is read from the text under the cursor, so the generator answers what is
// actually being asked. A failure names the seed and the last inputs. Environment, for repeating a run:
//   QV_SOAK_EVENTS     inputs in all (keys, clicks, drags, moves; default 100000)
//   QV_SOAK_SEED       base seed (each program run derives its own from it and its number)
//   QV_SOAK_FIRST_RUN  number of the first program run, so that a failing run can be repeated alone
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "flow/program_flow.h"
#include "flow/shown_words.h"
#include "presenter/runtime_error_text.h"
#include "support/headless.h"
#include "texts/constellation_texts.h"
#include "screen/text_width.h"
#include "texts/texts.h"
#include "views/names.h"

#if defined(__SANITIZE_ADDRESS__)
#define QV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_SANITIZED 1
#endif
#endif
#ifdef QV_SANITIZED
#include <sanitizer/common_interface_defs.h>

// A report of the undefined-behaviour checks shows its stack and ends through abort(), whose signal
// handler below names the seeds and the last inputs first (that runtime keeps its own death callback).
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:abort_on_error=1"; }
#endif

namespace qv::soak {
namespace {

using namespace std::chrono_literals;
using headless::HeadlessOptions;
using headless::HeadlessRun;

// Generous under the sanitizers: a whole drawing takes a few milliseconds there.
constexpr auto SETTLE_LIMIT = 10s;
constexpr int INPUT_LOG_SIZE = 16;
constexpr char ENTER = '\r';
constexpr char ESC = 27;
constexpr char BACKSPACE = 8;
constexpr char TAB = 9;

// ---- Where the program is ----

enum class Phase {
  Introduction, Latitude, Longitude, Year, Month, Day, Time, Stop, FigureLines, List, Chart, Closing,
  EndNotice, Unknown
};
constexpr int PHASE_COUNT = static_cast<int>(Phase::Unknown);

constexpr std::array<std::string_view, PHASE_COUNT + 1> PHASE_NAMES = {
    "introduction", "latitude", "longitude", "year", "month", "day", "time", "stop question",
    "J/N question", "constellation list", "chart", "closing question", "end notice", "unknown"};

std::string_view phaseName(Phase phase) { return PHASE_NAMES[static_cast<int>(phase)]; }

struct Prompt {
  Phase phase;
  std::string text;  // the question left of the cursor
};

// The last list entry stands left of the cursor while the list waits for a number.
std::string lastListEntry() {
  return std::to_string(LAST_CONSTELLATION_NAME) + " " + screenListEntry(LAST_CONSTELLATION_NAME, Language::GERMAN);
}

const std::array<Prompt, 12> PROMPTS = {{
    {Phase::Introduction, screenText(Text::PRESS_ENTER_TO_START, Language::GERMAN)},
    {Phase::Latitude, screenText(Text::ASK_LATITUDE, Language::GERMAN)},
    {Phase::Longitude, screenText(Text::ASK_LONGITUDE, Language::GERMAN)},
    {Phase::Year, screenText(Text::ASK_YEAR, Language::GERMAN)},
    {Phase::Month, screenText(Text::ASK_MONTH, Language::GERMAN)},
    {Phase::Day, screenText(Text::ASK_DAY, Language::GERMAN)},
    {Phase::Time, screenText(Text::ASK_TIME, Language::GERMAN)},
    {Phase::Stop, screenText(Text::ASK_STOP_OR_CONTINUE, Language::GERMAN)},
    {Phase::FigureLines, screenText(Text::ASK_FIGURE_LINES, Language::GERMAN)},
    {Phase::List, lastListEntry()},
    {Phase::Closing, screenText(Text::ASK_CLOSING_CHOICE, Language::GERMAN)},
    {Phase::EndNotice, screenText(Text::PRESS_ANY_KEY, Language::GERMAN)},
}};

// The bytes last written to row r from column `first` up to, not including, column `end`.
std::string textOfRow(const Screen& screen, int row, int first, int end) {
  std::string text;
  for (int column = first; column < end; ++column) text += static_cast<char>(screen.textAt(row, column));
  return text;
}

// Read while the program waits with nothing typed yet: a question stands left of the cursor; the chart
// leaves the cursor at the start of row 29, below the hint to continue with Esc.
Phase identifyPhase(const Screen& screen) {
  const std::string beforeCursor = textOfRow(screen, screen.cursorRow(), 1, screen.cursorColumn());
  for (const Prompt& prompt : PROMPTS) {
    if (beforeCursor.find(prompt.text) != std::string::npos) return prompt.phase;
  }
  const bool belowHint = screen.cursorRow() == 29 && screen.cursorColumn() == 1;
  const std::string& hint = screenText(Text::CONTINUE_WITH_ESC, Language::GERMAN);
  if (belowHint && textOfRow(screen, 28, 2, 2 + screenColumns(hint)) == hint) return Phase::Chart;
  return Phase::Unknown;
}

// Rows 1..30 as stored, for a failure message.
std::string screenDump(const Screen& screen) {
  std::string dump;
  for (int row = 1; row <= Screen::TEXT_ROWS; ++row) {
    std::string text = textOfRow(screen, row, 1, Screen::TEXT_COLUMNS + 1);
    for (char& c : text) {
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    text.erase(text.find_last_not_of(' ') + 1);
    dump += std::to_string(row) + ": " + text + "\n";
  }
  return dump;
}

// ---- Random choices ----

using Rng = std::mt19937_64;

int uniform(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

template <std::size_t N>
std::string_view pick(Rng& rng, const std::array<std::string_view, N>& texts) {
  return texts[static_cast<std::size_t>(uniform(rng, 0, static_cast<int>(N) - 1))];
}

// Odd numbers for any question: huge, tiny, hexadecimal, octal, binary, out of every range, half typed.
constexpr std::array<std::string_view, 41> ODD_NUMBERS = {
    "&HFFFFFFFFFFFFFFFFFFFF", "&O77777777777777777777777", "&B11111111111111111111111111111111111",
    "999999999999999999999999999999999999999999", "-0.000000000000000000000000000000000000000000001",
    "1e30", "-1e38", "99999999", "0.0000001", "&HFFFF", "100000000000", "-3", "0", "-1", "2.5", "57",
    "95", "-400", "1E39", "-1E39", "3.4E38", "-3.4E38", "1E-45", "&O777", "&B1011", "&H", "&HFFFFFFFF",
    "-", ".", "1E", "-0", "0.00000000001", "12345678.9", "-32768", "32767", "65536", "2147483648",
    "-2147483649", "1e+30", "9.9999999", "1D30"};

constexpr std::array<std::string_view, 14> LATITUDES = {
    "47.5", "19", "-33.9", "90", "-90", "0", "95", "-400", "47,5", " ", "abc", "\"47,5\"", "89.9", "-89.9"};
constexpr std::array<std::string_view, 10> LONGITUDES = {
    "8.2", "-122.4", "400", "180", "-180", "0", "360", "-720.5", "8,2", " "};
constexpr std::array<std::string_view, 16> YEARS = {
    "1996", "2000", "1900", "-1", "-5", "1976", "2004", "2019", "100000000000", "1", "-4713", "9999",
    "1582", "3000", "1975", "-100"};
constexpr std::array<std::string_view, 17> MONTHS = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "-3", "0", "12.5", "-12"};
constexpr std::array<std::string_view, 14> DAYS = {
    "1", "2", "12", "15", "28", "29", "30", "31", "0", "32", "-5", "31.9", "0.5", "4"};
constexpr std::array<std::string_view, 22> TIMES = {
    "9:30", "2130", "21:30:00", "24:00", "24:30", "12:3", "ab:cd", "930", "0930", " ", "15:00", "00:15",
    "99:99", "-1:00", "1e30", "&HFF:00", "2:5", "23:59", "10:45", "   ", "00:00", "-0:01"};
constexpr std::array<std::string_view, 9> FIGURE_LINES = {"J", "N", "j", "n", "J", "N", "ja", "Y", " "};
constexpr std::array<std::string_view, 10> CHOICES = {"0", "56", "5", "57", "-1", "2.5", "0", "56", "", "55"};
constexpr std::array<std::string_view, 9> CLOSING_ENDS = {"", "X", "AB", " ", "SA", "\"S\"", "s ", "N", "a,"};

// Random keys for a line: any byte but Enter; 0 comes with a scan code, as keys without a character do.
std::string randomKeys(Rng& rng, int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) {
    int key = uniform(rng, 0, 255);
    if (key == ENTER) key = BACKSPACE;
    keys += static_cast<char>(key);
    if (key == 0) keys += static_cast<char>(uniform(rng, 0, 255));
  }
  return keys;
}

// A text typed with slips: stray keys taken back with Backspace, Tabs, keys without a character.
std::string withSlips(Rng& rng, std::string_view text) {
  std::string keys;
  for (char c : text) {
    if (chance(rng, 0.2)) {
      const int stray = uniform(rng, 1, 4);
      keys += randomKeys(rng, stray);
      keys += std::string(static_cast<std::size_t>(stray), BACKSPACE);
    }
    if (chance(rng, 0.05)) keys += TAB;
    if (chance(rng, 0.05)) keys += std::string{'\0', static_cast<char>(uniform(rng, 59, 83))};
    keys += c;
  }
  return keys;
}

// Random digits shaped like a number, with sign, point and exponent at random.
std::string randomNumber(Rng& rng) {
  std::string text = chance(rng, 0.3) ? "-" : "";
  const int digits = uniform(rng, 1, 14);
  for (int i = 0; i < digits; ++i) {
    text += static_cast<char>('0' + uniform(rng, 0, 9));
    if (chance(rng, 0.08)) text += '.';
  }
  if (chance(rng, 0.2)) text += (chance(rng, 0.5) ? "E" : "e") + std::to_string(uniform(rng, -50, 50));
  return text;
}

// The usual answer of a question, or an empty answer (its default) where nothing better is known.
std::string_view usualAnswer(Rng& rng, Phase phase) {
  switch (phase) {
    case Phase::Latitude: return pick(rng, LATITUDES);
    case Phase::Longitude: return pick(rng, LONGITUDES);
    case Phase::Year: return pick(rng, YEARS);
    case Phase::Month: return pick(rng, MONTHS);
    case Phase::Day: return pick(rng, DAYS);
    case Phase::Time: return pick(rng, TIMES);
    case Phase::FigureLines: return pick(rng, FIGURE_LINES);
    case Phase::List: return pick(rng, CHOICES);
    default: return "";
  }
}

// The keys of one answer, Enter not included.
std::string answerKeys(Rng& rng, Phase phase) {
  const int kind = uniform(rng, 0, 99);
  if (phase == Phase::List && kind < 30) return std::to_string(uniform(rng, 0, 56));
  if (kind < 12) return "";
  if (kind < 52) return std::string(usualAnswer(rng, phase));
  if (kind < 70) return std::string(pick(rng, ODD_NUMBERS));
  if (kind < 78) return randomNumber(rng);
  if (kind < 90) return withSlips(rng, usualAnswer(rng, phase));
  return randomKeys(rng, chance(rng, 0.2) ? uniform(rng, 60, 240) : uniform(rng, 1, 20));  // long ones wrap
}

std::string stopAnswer(Rng& rng) {
  const int kind = uniform(rng, 0, 99);
  if (kind < 3) return chance(rng, 0.5) ? "S" : "s";
  if (kind < 70) return "";
  if (kind < 85) return "x";
  return randomKeys(rng, uniform(rng, 1, 10));
}

std::string closingAnswer(Rng& rng) {
  const int kind = uniform(rng, 0, 99);
  if (kind < 45) return chance(rng, 0.7) ? "S" : "s";
  if (kind < 72) return chance(rng, 0.7) ? "A" : "a";
  if (kind < 88) return std::string(pick(rng, CLOSING_ENDS));
  return randomKeys(rng, chance(rng, 0.2) ? uniform(rng, 60, 160) : uniform(rng, 1, 10));
}

// A system date for the date defaults, MM-DD-YYYY.
std::string randomDate(Rng& rng) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", uniform(rng, 1, 12), uniform(rng, 1, 31),
                uniform(rng, 1, 9999));
  return chance(rng, 0.5) ? std::string("06-15-2025") : std::string(text);
}

struct Point {
  int x;
  int y;
};

// Mostly inside the horizon circle, often anywhere on the screen or on its edges, sometimes far off it
// (a drag leaving the window reports such points).
Point randomPoint(Rng& rng) {
  const int kind = uniform(rng, 0, 99);
  if (kind < 60) {
    const double radius = 181 * std::sqrt(std::uniform_real_distribution<double>(0, 1)(rng));
    const double angle = std::uniform_real_distribution<double>(0, 6.283185307179586)(rng);
    return {320 + static_cast<int>(radius * std::cos(angle)), 240 + static_cast<int>(radius * std::sin(angle))};
  }
  if (kind < 80) return {uniform(rng, 0, Screen::WIDTH - 1), uniform(rng, 0, Screen::HEIGHT - 1)};
  if (kind < 88) {
    constexpr std::array<int, 4> xs = {0, 1, Screen::WIDTH - 1, Screen::WIDTH};
    constexpr std::array<int, 4> ys = {0, 1, Screen::HEIGHT - 1, Screen::HEIGHT};
    return {xs[static_cast<std::size_t>(uniform(rng, 0, 3))], ys[static_cast<std::size_t>(uniform(rng, 0, 3))]};
  }
  return {uniform(rng, -100000, 100000), uniform(rng, -100000, 100000)};
}

// Printable bytes as they are, the others as \xHH.
std::string escaped(std::string_view keys) {
  std::string text;
  for (char c : keys) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && c != '\\') {
      text += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    }
  }
  return text;
}

// ---- What the soak went through ----

struct Coverage {
  std::array<long, PHASE_COUNT + 1> visits{};
  long keys = 0;
  long clicks = 0;
  long drags = 0;
  long moves = 0;
  long closingS = 0;
  long closingA = 0;
  long closingOther = 0;
  long runs = 0;
  long windowCloses = 0;
  long errorBoxes = 0;
  long errorBoxesNo = 0;

  long events() const { return keys + clicks + drags + moves; }
};

// What a failure report names: the seeds and the last inputs.
struct Context {
  std::uint64_t baseSeed = 0;
  int run = 0;
  std::uint64_t runSeed = 0;
  std::deque<std::string> lastInputs;

  void log(Phase phase, std::string_view what) {
    lastInputs.push_back(std::string(phaseName(phase)) + ": " + std::string(what));
    if (lastInputs.size() > INPUT_LOG_SIZE) lastInputs.pop_front();
  }

  std::string describe() const {
    std::string text = "soak base seed " + std::to_string(baseSeed) + ", program run " + std::to_string(run) +
                       " (seed " + std::to_string(runSeed) + "); repeat it with QV_SOAK_SEED=" +
                       std::to_string(baseSeed) + " QV_SOAK_FIRST_RUN=" + std::to_string(run) +
                       "\nlast inputs, oldest first:\n";
    for (const std::string& input : lastInputs) text += "  " + input + "\n";
    return text;
  }
};

// Read by the crash report; written only by the test thread between inputs.
Context* liveContext = nullptr;

extern "C" void reportContextOnDeath() {
  if (liveContext) std::fprintf(stderr, "\n%s\n", liveContext->describe().c_str());
}

extern "C" void reportContextOnSignal(int signal) {
  reportContextOnDeath();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A sanitizer report or a crash prints the seeds and the last inputs before the process dies. Under the
// address checks their own handlers catch the faults and call the death callback.
void reportContextOnCrash(Context& context) {
  liveContext = &context;
#ifdef QV_SANITIZED
  __sanitizer_set_death_callback(reportContextOnDeath);
  std::signal(SIGABRT, reportContextOnSignal);
#else
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, reportContextOnSignal);
#endif
}

// A hung program thread cannot be joined: report and leave at once.
[[noreturn]] void failHung(const Context& context, const Screen& screen, std::string_view what) {
  std::fprintf(stderr, "\nHANG: the program neither waited for input nor ended within %lld ms after %s\n%s\n%s\n",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(SETTLE_LIMIT).count()),
               std::string(what).c_str(),
               context.describe().c_str(), screenDump(screen).c_str());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// ---- The driver ----

// The seed of one program run: the base seed and the run's number, mixed (splitmix64).
std::uint64_t seedOfRun(std::uint64_t baseSeed, int run) {
  std::uint64_t z = baseSeed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(run + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

class Soak {
public:
  Soak(std::uint64_t baseSeed, long targetEvents) : target_(targetEvents) {
    context_.baseSeed = baseSeed;
    reportContextOnCrash(context_);
  }
  ~Soak() { liveContext = nullptr; }

  // Runs the program again and again, each run with its own seed, until the inputs are used up.
  void runAll(int firstRun) {
    for (int run = firstRun; coverage_.events() < target_ && !testing::Test::HasFailure(); ++run) {
      runOnce(run);
    }
  }

  const Coverage& coverage() const { return coverage_; }

private:
  void runOnce(int run) {
    context_.run = run;
    context_.runSeed = seedOfRun(context_.baseSeed, run);
    context_.lastInputs.clear();
    rng_.seed(context_.runSeed);
    HeadlessRun program([](Screen& screen) { runProgram(screen); }, optionsOfRun());
    ++coverage_.runs;
    while (coverage_.events() < target_) {
      const bool waiting = settle(program, "the start or the last input");
      if (errorBoxShown(program) || !waiting) break;
      if (chance(rng_, 0.002)) {
        closeWindow(program);
        break;
      }
      if (!act(program, identifyPhase(program.screen()))) break;
    }
    countErrorBoxes(program);
  }

  // Usually every error box is answered Yes; now and then a No ends the run at the box.
  HeadlessOptions optionsOfRun() {
    HeadlessOptions options;
    options.date = randomDate(rng_);
    if (chance(rng_, 0.15)) {
      options.errorAnswers.assign(static_cast<std::size_t>(uniform(rng_, 0, 3)), true);
      options.errorAnswers.push_back(false);
    }
    noAt_ = options.errorAnswers.empty() ? -1 : static_cast<int>(options.errorAnswers.size()) - 1;
    return options;
  }

  // Odd answers draw nothing where positions come out infinite or undefined; they never raise the
  // run-time error box. The box is still answered (Yes, or the No of this run) before the soak stops.
  bool errorBoxShown(const HeadlessRun& program) {
    const std::vector<RuntimeError> raised = program.errorsRaised();
    if (raised.empty()) return false;
    ADD_FAILURE() << "the run-time error box came up: \"" << utf8Text(runtimeErrorText(raised.front()), Language::GERMAN) << "\"\n"
                  << context_.describe() << screenDump(program.screen());
    return true;
  }

  void countErrorBoxes(const HeadlessRun& program) {
    const auto raised = static_cast<long>(program.errorsRaised().size());
    coverage_.errorBoxes += raised;
    if (noAt_ >= 0 && raised > noAt_) ++coverage_.errorBoxesNo;
  }

  // True once the program waits for input again; false once it has ended. A hang ends the test.
  bool settle(HeadlessRun& program, std::string_view after) {
    const auto deadline = std::chrono::steady_clock::now() + SETTLE_LIMIT;
    for (;;) {
      if (program.screen().waitingForInput()) return true;
      if (program.ended()) return false;
      if (std::chrono::steady_clock::now() > deadline) failHung(context_, program.screen(), after);
      std::this_thread::sleep_for(20us);
    }
  }

  void closeWindow(HeadlessRun& program) {
    context_.log(identifyPhase(program.screen()), "window closed");
    ++coverage_.windowCloses;
    program.close();
    if (settle(program, "closing the window") && !program.ended()) {
      // Waiting again: the close may only be seen at the next step, which must come at once.
      const auto deadline = std::chrono::steady_clock::now() + SETTLE_LIMIT;
      while (!program.ended()) {
        if (std::chrono::steady_clock::now() > deadline) failHung(context_, program.screen(), "closing the window");
        std::this_thread::sleep_for(20us);
      }
    }
  }

  // One step in the phase the program is in; false when the run is over.
  bool act(HeadlessRun& program, Phase phase) {
    ++coverage_.visits[static_cast<int>(phase)];
    switch (phase) {
      case Phase::Chart: return interact(program);
      case Phase::EndNotice: return pressAnyKey(program);
      case Phase::Stop: return answer(program, phase, stopAnswer(rng_));
      case Phase::Closing: return answer(program, phase, closingAnswerCounted());
      case Phase::Introduction:
        return answer(program, phase, chance(rng_, 0.8) ? "" : answerKeys(rng_, Phase::Year));
      case Phase::Unknown:
        ADD_FAILURE() << "the program waits in no known phase\n" << context_.describe() << screenDump(program.screen());
        return false;
      default: return answer(program, phase, answerKeys(rng_, phase));
    }
  }

  std::string closingAnswerCounted() {
    std::string keys = closingAnswer(rng_);
    if (keys == "S" || keys == "s") {
      ++coverage_.closingS;
    } else if (keys == "A" || keys == "a") {
      ++coverage_.closingA;
    } else {
      ++coverage_.closingOther;
    }
    return keys;
  }

  void type(HeadlessRun& program, Phase phase, const std::string& keys, std::string_view what) {
    context_.log(phase, what);
    program.type(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      ++coverage_.keys;
      if (keys[i] == '\0') ++i;  // 0 and its scan code are one key
    }
  }

  // Types the answer and Enter; the program must ask its next question (or draw, or end) promptly.
  bool answer(HeadlessRun& program, Phase phase, const std::string& keys) {
    std::string what = "\"";  // built step by step: GCC 12 warns wrongly on a chain of + here
    what += escaped(keys);
    what += "\" Enter";
    type(program, phase, keys + ENTER, what);
    return settle(program, what);
  }

  bool pressAnyKey(HeadlessRun& program) {
    const std::string key = chance(rng_, 0.1) ? std::string{'\0', static_cast<char>(uniform(rng_, 0, 255))}
                                              : std::string(1, static_cast<char>(uniform(rng_, 1, 255)));
    type(program, Phase::EndNotice, key, escaped(key));
    if (settle(program, "a key at the end notice")) {
      ADD_FAILURE() << "the program went on waiting after the end notice\n" << context_.describe();
    }
    return false;
  }

  // Clicks, drags, moves and keys in the chart, each of which must be taken at once; then Esc.
  bool interact(HeadlessRun& program) {
    const int actions = uniform(rng_, 1, 40);
    for (int i = 0; i < actions; ++i) {
      const std::string what = chartAction(program);
      if (!settle(program, what)) return false;
    }
    type(program, Phase::Chart, std::string(1, ESC), "Esc");
    return settle(program, "Esc");
  }

  // One random input to the chart; returns its description.
  std::string chartAction(HeadlessRun& program) {
    const int kind = uniform(rng_, 0, 99);
    if (kind < 45) return click(program, randomPoint(rng_), 1);
    if (kind < 65) return drag(program);
    if (kind < 75) return move(program, randomPoint(rng_), 0);
    if (kind < 80) return click(program, randomPoint(rng_), chance(rng_, 0.5) ? 2u : 4u);
    std::string key = randomKeys(rng_, 1);
    if (key == std::string(1, ESC)) key = "x";
    type(program, Phase::Chart, key, "key " + escaped(key));
    return "key " + escaped(key);
  }

  std::string click(HeadlessRun& program, Point p, unsigned buttons) {
    const std::string what = "click " + std::to_string(buttons) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
    context_.log(Phase::Chart, what);
    program.moveMouse(p.x, p.y, buttons);
    program.moveMouse(p.x, p.y, 0);
    ++coverage_.clicks;
    return what;
  }

  std::string move(HeadlessRun& program, Point p, unsigned buttons) {
    const std::string what = "move to " + std::to_string(p.x) + "," + std::to_string(p.y);
    context_.log(Phase::Chart, what);
    program.moveMouse(p.x, p.y, buttons);
    ++coverage_.moves;
    return what;
  }

  // Press, a walk of moves with the button held (sometimes out of the window), release.
  std::string drag(HeadlessRun& program) {
    Point p = randomPoint(rng_);
    const Point start = p;
    const int steps = uniform(rng_, 2, 30);
    program.moveMouse(p.x, p.y, 1);
    for (int i = 0; i < steps; ++i) {
      p = chance(rng_, 0.1) ? randomPoint(rng_) : Point{p.x + uniform(rng_, -12, 12), p.y + uniform(rng_, -12, 12)};
      program.moveMouse(p.x, p.y, 1);
    }
    program.moveMouse(p.x, p.y, 0);
    ++coverage_.drags;
    const std::string what = "drag from " + std::to_string(start.x) + "," + std::to_string(start.y) + " to " +
                             std::to_string(p.x) + "," + std::to_string(p.y) + " in " + std::to_string(steps) + " moves";
    context_.log(Phase::Chart, what);
    return what;
  }

  long target_;
  Rng rng_;
  int noAt_ = -1;
  Context context_;
  Coverage coverage_;
};

// More under the sanitizers, where the soak is the point of the build; about half a minute there.
#ifdef QV_SANITIZED
constexpr long DEFAULT_EVENTS = 300000;
#else
constexpr long DEFAULT_EVENTS = 100000;
#endif

long eventsWanted() {
  const char* text = std::getenv("QV_SOAK_EVENTS");
  return text ? std::atol(text) : DEFAULT_EVENTS;
}

std::uint64_t baseSeed() {
  const char* text = std::getenv("QV_SOAK_SEED");
  if (text) return std::strtoull(text, nullptr, 10);
#ifdef QV_SANITIZED
  return 19961012;  // the sanitizer build and the plain build walk different inputs
#else
  return 20040608;
#endif
}

int firstRun() {
  const char* text = std::getenv("QV_SOAK_FIRST_RUN");
  return text ? std::atoi(text) : 0;
}

TEST(RandomInputSoak, EveryPhaseStaysResponsiveWithoutCrashOrSanitizerReport) {
  const auto start = std::chrono::steady_clock::now();
  Soak soak(baseSeed(), eventsWanted());
  soak.runAll(firstRun());
  const Coverage& c = soak.coverage();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("soak: %ld inputs (%ld keys, %ld clicks, %ld drags, %ld moves) in %ld program runs, %.1f s\n",
              c.events(), c.keys, c.clicks, c.drags, c.moves, c.runs, seconds);
  std::printf("soak: closing answers S %ld, A %ld, other %ld; windows closed %ld; error boxes %ld (ended by No %ld)\n",
              c.closingS, c.closingA, c.closingOther, c.windowCloses, c.errorBoxes, c.errorBoxesNo);
  for (int phase = 0; phase < PHASE_COUNT; ++phase) {
    std::printf("soak: %-20s %ld\n", std::string(PHASE_NAMES[static_cast<std::size_t>(phase)]).c_str(),
                c.visits[static_cast<std::size_t>(phase)]);
  }

  // A soak that never reached a phase proves nothing about it.
  EXPECT_GE(c.events(), eventsWanted());
  if (eventsWanted() >= 20000) {
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
      EXPECT_GT(c.visits[static_cast<std::size_t>(phase)], 0) << "never reached: " << PHASE_NAMES[static_cast<std::size_t>(phase)];
    }
    EXPECT_GT(c.closingS, 0);
    EXPECT_GT(c.closingA, 0);
    EXPECT_GT(c.closingOther, 0);
    EXPECT_GT(c.clicks, 0);
    EXPECT_GT(c.drags, 0);
  }
}

// ---- Faults the soak found, kept as fixed cases ----

// A month of -3.4E38 makes the day number of the date infinite, and its place in the week undefined: the
// weekday is left out (the row stays "Dieser Tag ist ein ") and the time question follows, where the
// whole-number conversion of the undefined value used to trip the undefined-behaviour checks.
TEST(SoakFindings, InfiniteDayNumberLeavesTheWeekdayOut) {
  HeadlessRun run([](Screen& screen) { runProgram(screen); });
  for (std::string_view answer : {"", "", "-122.4", "2004", "-3.4E38", "-5"}) {
    ASSERT_TRUE(run.waitForInput());
    run.type(answer);
    run.type("\r");
  }
  ASSERT_TRUE(run.waitForInput());
  EXPECT_EQ(identifyPhase(run.screen()), Phase::Time);
  int weekdayRows = 0;
  for (int row = 1; row <= Screen::TEXT_ROWS; ++row) {
    const std::string text = headless::readTextRow(run.screen(), row);
    if (text.find("Dieser Tag ist ein") == std::string::npos) continue;
    ++weekdayRows;
    EXPECT_EQ(text, "         Dieser Tag ist ein");
  }
  EXPECT_EQ(weekdayRows, 1);
  EXPECT_TRUE(run.errorsRaised().empty());
}

TEST(SoakFindings, UndefinedDayNumbersPrintNoWeekday) {
  for (const float dayNumber : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN()}) {
    Screen screen;
    screen.setTextPosition(10, 5);
    printWeekday(screen, dayNumber, weekdayNames(Language::GERMAN));
    EXPECT_EQ(screen.cursorRow(), 10) << dayNumber;
    EXPECT_EQ(screen.cursorColumn(), 5) << dayNumber;
    EXPECT_EQ(headless::readTextRow(screen, 10), "") << dayNumber;
  }
}

}  // namespace
}  // namespace qv::soak
