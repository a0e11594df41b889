#include "web_rules/web_keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "screen/keyboard.h"
#include "screen/keys.h"

namespace qv {
namespace {

// The code point of a text that is exactly one UTF-8 encoded character up to U+07FF (Latin-1 needs no
// more); nothing for longer texts, key names included.
std::optional<unsigned> singleCharacter(std::string_view text) {
  if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80) return static_cast<unsigned char>(text[0]);
  if (text.size() != 2) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto trail = static_cast<unsigned char>(text[1]);
  if ((lead & 0xE0) != 0xC0 || (trail & 0xC0) != 0x80) return std::nullopt;
  return (lead & 0x1Fu) << 6 | (trail & 0x3Fu);
}

constexpr std::array<std::pair<std::string_view, std::uint8_t>, 4> CONTROL_KEYS = {{
    {"Enter", KEY_ENTER},
    {"Backspace", KEY_BACKSPACE},
    {"Tab", KEY_TAB},
    {"Escape", KEY_ESCAPE},
}};

constexpr std::array<std::pair<std::string_view, std::uint8_t>, 23> SCAN_KEYS = {{
    {"F1", SCAN_F1},          {"F2", SCAN_F1 + 1},        {"F3", SCAN_F1 + 2},      {"F4", SCAN_F1 + 3},
    {"F5", SCAN_F1 + 4},      {"F6", SCAN_F1 + 5},        {"F7", SCAN_F1 + 6},      {"F8", SCAN_F1 + 7},
    {"F9", SCAN_F1 + 8},      {"F10", SCAN_F1 + 9},       {"F11", SCAN_F11},        {"F12", SCAN_F12},
    {"Home", SCAN_HOME},      {"ArrowUp", SCAN_UP},       {"PageUp", SCAN_PAGE_UP}, {"ArrowLeft", SCAN_LEFT},
    {"ArrowRight", SCAN_RIGHT}, {"End", SCAN_END},        {"ArrowDown", SCAN_DOWN}, {"PageDown", SCAN_PAGE_DOWN},
    {"Insert", SCAN_INSERT},  {"Delete", SCAN_DELETE},    {"Del", SCAN_DELETE},
}};

}  // namespace

std::string keyFromBrowserKey(std::string_view key) {
  if (const auto character = singleCharacter(key)) {
    if (*character > 0xFF) return {};
    return keyFromCharacter(static_cast<unsigned char>(*character));
  }
  for (const auto& [name, code] : CONTROL_KEYS)
    if (key == name) return std::string(1, static_cast<char>(code));
  for (const auto& [name, scan] : SCAN_KEYS)
    if (key == name) return scanCodeKey(scan);
  return {};
}

std::string browserKeyOf(std::string_view queued) {
  constexpr char FIRST_PRINTABLE = ' ';
  constexpr char LAST_PRINTABLE = '~';
  if (queued.size() == 1 && queued[0] >= FIRST_PRINTABLE && queued[0] <= LAST_PRINTABLE) return std::string(queued);
  for (const auto& [name, code] : CONTROL_KEYS)
    if (queued == std::string(1, static_cast<char>(code))) return std::string(name);
  for (const auto& [name, scan] : SCAN_KEYS)
    if (queued == scanCodeKey(scan)) return std::string(name);
  return {};
}

}  // namespace qv
