#pragma once
// The keys a presenter keeps for itself in every phase of the program (full screen, saving the picture),
// and the keys that answer the run-time error box.
#include <optional>
#include <string_view>

#include "texts/language.h"

namespace qv {

// Numbered for the page, which receives them as plain numbers.
enum class WindowCommand { Nothing = 0, ToggleFullScreen = 1, SavePicture = 2 };

// F11 and Alt+Enter switch full screen on and off, F12 saves the picture. Keys are named as browsers
// name them ("F11", "F12", "Enter"); `alt` tells whether Alt was held.
WindowCommand windowCommandForKey(std::string_view key, bool alt);

// The answer a typed character (Latin-1) gives the error box, letters in either case: Enter, the Yes
// button's initial (Y) and that of the program's own yes to its questions (J in German) say yes; Esc and
// the initials of the No button and of the program's no (N) say no; other keys say nothing. The words
// are those of `language`.
std::optional<bool> errorBoxAnswerForKey(unsigned char key, Language language);

}  // namespace qv
