#pragma once
// The rules of the one-line editor behind readNumber and readText, as pure functions of the line typed
// so far. The editor itself (echo, cursor, keys) is part of the Screen.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::uint8_t KEY_BACKSPACE = 8;
inline constexpr std::uint8_t KEY_TAB = 9;
inline constexpr std::uint8_t KEY_ENTER = 13;
inline constexpr std::uint8_t KEY_ESCAPE = 27;

// Control codes never taken into a line: 7, 10, 11, 12 and 28 to 31.
bool isRefusedControlCode(std::uint8_t key);

// readNumber's rule, checked after every key: an optional "-", digits with at most one "." (a leading 0
// only as the whole integer part; with a fraction at most 8 digits, leading zeros of a fraction without
// integer part not counted), then optionally "E"/"e", an optional sign and digits; or "&H", "&O", "&B"
// and digits of that base. No blanks, no "+" in front, no "D"; values beyond single range are refused.
bool numberLineAccepted(std::string_view line);

// The single-precision value of the longest readable beginning of a line ("-" and "." give 0, "1E" 1).
float numberLineValue(std::string_view line);

// readText's rule for one more character: a comma is refused unless inside an open quoted text; after
// the closing double quote of a quoted text every character is refused.
bool textLineAccepts(std::string_view line, char ch);

// The answer of a text line: without the double quotes of a quoted text.
std::string textLineAnswer(std::string_view line);

}  // namespace qv
