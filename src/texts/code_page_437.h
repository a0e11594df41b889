#pragma once
// The screen's character set: code page 437, one byte per character cell. Texts are written in UTF-8
// everywhere else (the tables, standard error, the window title, the web page); these two conversions
// join the two. Bytes 0 to 127 are ASCII in both.
#include <string>
#include <string_view>

namespace qv {

// The code page 437 bytes of a UTF-8 text. A character the code page lacks, or a malformed UTF-8
// sequence, becomes UNMAPPED ('?').
inline constexpr char UNMAPPED = '?';
std::string codePage437FromUtf8(std::string_view utf8);

// The UTF-8 text of code page 437 bytes; every byte has its character, so this never loses anything.
std::string utf8FromCodePage437(std::string_view bytes);

// Whether every character of a UTF-8 text has a code page 437 byte.
bool fitsCodePage437(std::string_view utf8);

}  // namespace qv
