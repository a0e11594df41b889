#include "presenter/window_commands.h"

namespace qv {

WindowCommand windowCommandForKey(std::string_view key, bool alt) {
  if (key == "F11" || (key == "Enter" && alt)) return WindowCommand::ToggleFullScreen;
  if (key == "F12") return WindowCommand::SavePicture;
  return WindowCommand::Nothing;
}

std::optional<bool> errorBoxAnswerForKey(unsigned char key) {
  switch (key) {
    case 'J': case 'j': case 'Y': case 'y': case 13: return true;
    case 'N': case 'n': case 27: return false;
    default: return std::nullopt;
  }
}

}  // namespace qv
