#include "presenter/window_commands.h"

#include <cctype>

#include "texts/texts.h"

namespace qv {

WindowCommand windowCommandForKey(std::string_view key, bool alt) {
  if (key == "F11" || (key == "Enter" && alt)) return WindowCommand::ToggleFullScreen;
  if (key == "F12") return WindowCommand::SavePicture;
  return WindowCommand::Nothing;
}

namespace {

constexpr unsigned char ENTER = 13;
constexpr unsigned char ESCAPE = 27;

// Whether `key` is the first letter of `text`, in either case.
bool isInitialOf(unsigned char key, Text text) {
  const std::string_view word = utf8Text(text);
  return !word.empty() && std::toupper(key) == std::toupper(static_cast<unsigned char>(word.front()));
}

}  // namespace

std::optional<bool> errorBoxAnswerForKey(unsigned char key) {
  if (key == ENTER || isInitialOf(key, Text::BUTTON_YES) || isInitialOf(key, Text::ANSWER_YES)) return true;
  if (key == ESCAPE || isInitialOf(key, Text::BUTTON_NO) || isInitialOf(key, Text::ANSWER_NO)) return false;
  return std::nullopt;
}

}  // namespace qv
