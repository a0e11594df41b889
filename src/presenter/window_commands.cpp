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
bool isInitialOf(unsigned char key, Text text, Language language) {
  const std::string_view word = utf8Text(text, language);
  return !word.empty() && std::toupper(key) == std::toupper(static_cast<unsigned char>(word.front()));
}

}  // namespace

std::optional<bool> errorBoxAnswerForKey(unsigned char key, Language language) {
  const auto initialOf = [key, language](Text text) { return isInitialOf(key, text, language); };
  if (key == ENTER || initialOf(Text::BUTTON_YES) || initialOf(Text::ANSWER_YES)) return true;
  if (key == ESCAPE || initialOf(Text::BUTTON_NO) || initialOf(Text::ANSWER_NO)) return false;
  return std::nullopt;
}

}  // namespace qv
