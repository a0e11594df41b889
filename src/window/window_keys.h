#pragma once
// Keys as the keyboard queue takes them, from what the window system reports. Pure functions.
#include <string>

namespace qv {

// A typed character (freeglut hands over Latin-1 bytes) as a key of the queue: its code page 437 byte,
// 0 and the scan code for Delete, or the empty text for a character the font has no place for.
std::string keyFromCharacter(unsigned char latin1);

// A key without a character (freeglut's special key number) as 0 and its PC scan code; the empty text for
// keys the queue does not take (Shift, Ctrl, Alt, Num Lock...).
std::string keyFromSpecialKey(int glutKey);

}  // namespace qv
