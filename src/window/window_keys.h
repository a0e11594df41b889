#pragma once
// Keys as the keyboard queue takes them, from what freeglut reports. Pure functions. Typed characters
// (freeglut hands over Latin-1 bytes) go through keyFromCharacter of the screen's key vocabulary.
#include <string>

#include "screen/keys.h"

namespace qv {

// A key without a character (freeglut's special key number) as 0 and its PC scan code; the empty text for
// keys the queue does not take (Shift, Ctrl, Alt, Num Lock...).
std::string keyFromSpecialKey(int glutKey);

}  // namespace qv
