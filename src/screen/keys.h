#pragma once
// Keys as the keyboard queue takes them, from what a presenter reports: a typed character becomes its code
// page 437 byte, a key without a character 0 and its PC scan code. Pure functions and constants, shared by
// every presenter so that a key arrives the same way from the desktop window and from the browser page.
#include <cstdint>
#include <string>

namespace qv {

// PC scan codes of the keys without a character.
inline constexpr std::uint8_t SCAN_F1 = 0x3B;  // F1..F10 follow on
inline constexpr std::uint8_t SCAN_F11 = 0x85;
inline constexpr std::uint8_t SCAN_F12 = 0x86;
inline constexpr std::uint8_t SCAN_HOME = 0x47;
inline constexpr std::uint8_t SCAN_UP = 0x48;
inline constexpr std::uint8_t SCAN_PAGE_UP = 0x49;
inline constexpr std::uint8_t SCAN_LEFT = 0x4B;
inline constexpr std::uint8_t SCAN_RIGHT = 0x4D;
inline constexpr std::uint8_t SCAN_END = 0x4F;
inline constexpr std::uint8_t SCAN_DOWN = 0x50;
inline constexpr std::uint8_t SCAN_PAGE_DOWN = 0x51;
inline constexpr std::uint8_t SCAN_INSERT = 0x52;
inline constexpr std::uint8_t SCAN_DELETE = 0x53;

// The queue's two bytes for a key without a character: 0 and the scan code.
std::string scanCodeKey(std::uint8_t scan);

// A typed Latin-1 character as a key of the queue: its code page 437 byte, 0 and the scan code for
// Delete, or the empty text for a character the font has no place for.
std::string keyFromCharacter(unsigned char latin1);

}  // namespace qv
