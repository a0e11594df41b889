#pragma once
// Operations on answer texts (code page 437 bytes).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Characters of typed numbers, shared by numberFromText and the line editor's number rules.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The base that "&H", "&O" or "&B" (either case) announces by its letter, or 0.
int radixOf(char letter);
// The value of a digit in `base` (2, 8, 10 or 16; letters in either case), or -1.
int digitValue(char c, int base);

// The parts of a decimal number at the start of a text: sign, integer digits, point, fraction digits,
// exponent. An exponent mark counts only after at least one digit.
struct DecimalParts {
  bool negative = false;
  std::string_view integer;
  bool point = false;
  std::string_view fraction;
  bool exponentMark = false;
  std::string_view exponentSign;
  std::string_view exponent;
  std::size_t end = 0;  // where reading stopped
};

// The two spellings of decimal numbers: a number in printed text may start with "+" and take "D" (either
// case) for its exponent as well as "E"; a number typed at readNumber starts with "-" at most and takes
// "E" or "e".
enum class DecimalSyntax { PRINTED, TYPED };

DecimalParts scanDecimal(std::string_view text, DecimalSyntax syntax);

// The two conversions differ on purpose: numberFromText goes through double (an answer read as text, then
// stored), numberFromLine rounds once, straight to single precision (readNumber).
//
// numberFromText reads a number from the beginning of `text`: blanks and tabs are skipped wherever they
// stand, then a PRINTED decimal; reading stops at the first character that does not fit. "&H", "&O", "&B"
// start hexadecimal, octal and binary integers. No digits gives 0. Storing the result in a float rounds it
// to single precision.
double numberFromText(std::string_view text);

// The single-precision value of the readable beginning of a typed number line (TYPED, or "&H", "&O", "&B"
// through numberFromText); nothing when it lies beyond single range. "-" and "." give 0, "1E" 1.
std::optional<float> numberFromLine(std::string_view line);

// Upper-casing that changes only the letters a to z.
std::string upperCase(std::string_view text);

// The leftmost / rightmost n characters (all of them when n exceeds the length, none when n <= 0).
std::string leftText(std::string_view text, int n);
std::string rightText(std::string_view text, int n);

// The characters from 1-based position `start` on, at most `count` of them (to the end when count < 0).
std::string middleText(std::string_view text, int start, int count = -1);

// The one-character text of a code 0..255.
std::string characterText(std::uint8_t code);

}  // namespace qv
