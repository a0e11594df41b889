#pragma once
// Keys as the keyboard queue takes them, from what the browser reports. Pure functions.
#include <string>
#include <string_view>

namespace qv {

// A browser key event's `key` value (UTF-8: one character, or a key name such as "Enter", "PageUp",
// "F12") as a key of the queue: a character becomes its code page 437 byte (so ä, ß or ° arrive from any
// keyboard layout), Enter, Backspace, Tab and Esc their control codes, keys without a character 0 and the
// PC scan code. The empty text for anything the queue does not take (Shift, a dead key, a character the
// font has no place for).
std::string keyFromBrowserKey(std::string_view key);

// The browser's `key` value that keyFromBrowserKey takes to a key of the queue: a printable ASCII
// character itself, a control or scan code key its name ("Escape", "PageDown"); empty for any other.
std::string browserKeyOf(std::string_view queued);

}  // namespace qv
