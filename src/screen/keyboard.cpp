// Keyboard input: the one-line editor of readNumber and readText with its rules, pollKey, currentDate
// and the key queue fed from beside the program thread.
#include "screen/keyboard.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "local_time/local_time.h"
#include "screen/screen.h"
#include "screen/screen_state.h"
#include "screen/text.h"

namespace qv {

bool isRefusedControlCode(std::uint8_t key) {
  return key == 7 || key == 10 || key == 11 || key == 12 || (key >= 28 && key <= 31);
}

bool numberLineAccepted(std::string_view line) {
  if (line.empty()) return true;
  if (line[0] == '&') {
    if (line.size() == 1) return true;
    const int base = radixOf(line[1]);
    if (base == 0) return false;
    for (char c : line.substr(2)) {
      if (digitValue(c, base) < 0) return false;
    }
    return numberFromLine(line).has_value();
  }
  const DecimalParts p = scanDecimal(line, DecimalSyntax::TYPED);
  if (p.end != line.size()) return false;
  if (p.integer.size() > 1 && p.integer[0] == '0') return false;  // 0 only as the whole integer part
  if (p.point) {
    std::size_t digits = p.integer.size() + p.fraction.size();
    if (p.integer.empty() || p.integer == "0") {
      const auto first = p.fraction.find_first_not_of('0');
      digits = first == std::string_view::npos ? 0 : p.fraction.size() - first;
    }
    if (digits > 8) return false;
  }
  return numberFromLine(line).has_value();
}

float numberLineValue(std::string_view line) {
  return numberFromLine(line).value_or(0.0f);
}

bool textLineAccepts(std::string_view line, char ch) {
  const bool quoted = !line.empty() && line[0] == '"';
  if (quoted) return line.find('"', 1) == std::string_view::npos;  // open: anything; closed: nothing
  return ch != ',';
}

std::string textLineAnswer(std::string_view line) {
  if (line.empty() || line[0] != '"') return std::string(line);
  const auto closing = line.find('"', 1);
  return std::string(line.substr(1, closing == std::string_view::npos ? std::string_view::npos : closing - 1));
}

// ---- The editor on the screen ----

namespace detail {

std::uint8_t waitKey(ScreenState& s, std::unique_lock<std::mutex>& lock) {
  s.waiting = Waiting::Key;
  waitUntil(s, lock, -1, [&] { return !s.keys.empty() || s.closing.load(); });
  s.waiting = Waiting::Nothing;
  if (s.closing.load()) throw ProgramEnd{};
  const std::uint8_t key = s.keys.front();
  s.keys.pop_front();
  return key;
}

}  // namespace detail

namespace {

// One line typed at the cursor. The cell at the cursor is shown inverted while the line is edited; each
// accepted character is echoed where the cursor stands and the cursor wraps at column 80 when the next
// character comes (while the wrap is pending the cursor stays on column 80).
class LineEditor {
public:
  LineEditor(detail::ScreenState& s, std::unique_lock<std::mutex>& lock, bool number)
      : s_(s), lock_(lock), number_(number) {}

  std::string edit() {
    detail::writeText(s_, s_.platform.words.inputPrompt, true);
    detail::resolveWrap(s_);
    detail::invertCell(s_, s_.row, s_.column);
    for (;;) {
      const std::uint8_t key = detail::waitKey(s_, lock_);
      if (key == 0) {  // a key without a character: its scan code follows and is dropped too
        detail::waitKey(s_, lock_);
        continue;
      }
      if (key == KEY_ENTER) break;
      detail::invertCell(s_, s_.row, s_.column);
      take(key);
      detail::invertCell(s_, s_.row, s_.column);
    }
    detail::invertCell(s_, s_.row, s_.column);
    detail::lineEnd(s_);
    return line_;
  }

private:
  struct Echo {
    int row;
    int column;
    std::uint64_t scrolls;  // scrolls of the screen when it was written
  };

  void take(std::uint8_t key) {
    if (key == KEY_BACKSPACE) {
      if (!line_.empty()) takeBack();
    } else if (key == KEY_TAB) {
      do {
        if (!accepts(' ')) break;
        put(' ');
      } while (line_.size() % 8 != 0);
    } else if (!isRefusedControlCode(key) && accepts(static_cast<char>(key))) {
      put(static_cast<char>(key));
    }
  }

  bool accepts(char ch) const {
    if (number_) return numberLineAccepted(line_ + ch);
    return textLineAccepts(line_, ch);
  }

  // Echoes one character like printed text: a character in column 80 leaves the move to the next row
  // pending, so that Enter right after it ends the line only once.
  void put(char ch) {
    detail::resolveWrap(s_);
    echoes_.push_back({s_.row, s_.column, s_.scrolls});
    line_ += ch;
    detail::paintCell(s_, s_.row, s_.column, static_cast<std::uint8_t>(ch));
    if (s_.column < Screen::TEXT_COLUMNS) ++s_.column;
    else s_.wrapPending = true;
  }

  void takeBack() {
    const Echo e = echoes_.back();
    echoes_.pop_back();
    line_.pop_back();
    // Scrolls since the character was written moved its cell up, unless it stands on the bottom row,
    // which never scrolls.
    const auto moved = e.row == Screen::TEXT_ROWS
                           ? 0
                           : static_cast<int>(std::min<std::uint64_t>(s_.scrolls - e.scrolls, Screen::TEXT_ROWS));
    s_.row = std::max(1, e.row - moved);
    s_.column = e.column;
    s_.wrapPending = false;
    detail::paintCell(s_, s_.row, s_.column, ' ');
  }

  detail::ScreenState& s_;
  std::unique_lock<std::mutex>& lock_;
  bool number_;
  std::string line_;
  std::vector<Echo> echoes_;
};

}  // namespace

float Screen::readNumber() {
  endIfClosing();
  std::unique_lock lock(state_->mutex);
  return numberLineValue(LineEditor(*state_, lock, true).edit());
}

std::string Screen::readText() {
  endIfClosing();
  std::unique_lock lock(state_->mutex);
  return textLineAnswer(LineEditor(*state_, lock, false).edit());
}

std::string Screen::readAnswer() { return upperCase(readText()); }

std::string Screen::pollKey() {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  if (s.keys.empty()) return "";
  std::string key(1, static_cast<char>(s.keys.front()));
  s.keys.pop_front();
  if (key[0] == 0 && !s.keys.empty()) {
    key += static_cast<char>(s.keys.front());
    s.keys.pop_front();
  }
  return key;
}

std::string Screen::currentDate() {
  endIfClosing();
  if (state_->platform.localDate) return state_->platform.localDate();
  return localDateText();
}

std::string localDateText() {
  const std::tm local = systemLocalTime(std::time(nullptr));
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

void Screen::waitForEvent(int milliseconds) {
  endIfClosing();
  auto& s = *state_;
  {
    std::unique_lock lock(s.mutex);
    s.waiting = detail::Waiting::Event;
    detail::waitUntil(s, lock, milliseconds, [&] {
      return !s.keys.empty() || s.mouseWritten != s.mouseTaken || s.closing.load();
    });
    s.waiting = detail::Waiting::Nothing;
  }
  endIfClosing();
}

void Screen::pushKey(std::uint8_t key) {
  {
    std::lock_guard lock(state_->mutex);
    state_->keys.push_back(key);
  }
  state_->changed.notify_all();
}

void Screen::pushKeys(std::string_view keys) {
  {
    std::lock_guard lock(state_->mutex);
    for (char c : keys) state_->keys.push_back(static_cast<std::uint8_t>(c));
  }
  state_->changed.notify_all();
}

}  // namespace qv
