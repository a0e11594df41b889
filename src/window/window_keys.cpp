#include "window/window_keys.h"

#include <GL/freeglut.h>

#include <array>
#include <cstdint>

namespace qv {
namespace {

// Latin-1 0xA0..0xFF in code page 437; 0 where the code page has no such character.
constexpr std::array<std::uint8_t, 96> LATIN1_TO_CP437 = {
    0xFF, 0xAD, 0x9B, 0x9C, 0x00, 0x9D, 0x00, 0x15,  // nbsp ¡ ¢ £ ¤ ¥ ¦ §
    0x00, 0x00, 0xA6, 0xAE, 0xAA, 0x00, 0x00, 0x00,  // ¨ © ª « ¬ shy ® ¯
    0xF8, 0xF1, 0xFD, 0x00, 0x00, 0xE6, 0x14, 0xFA,  // ° ± ² ³ ´ µ ¶ ·
    0x00, 0x00, 0xA7, 0xAF, 0xAC, 0xAB, 0x00, 0xA8,  // ¸ ¹ º » ¼ ½ ¾ ¿
    0x00, 0x00, 0x00, 0x00, 0x8E, 0x8F, 0x92, 0x80,  // À Á Â Ã Ä Å Æ Ç
    0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // È É Ê Ë Ì Í Î Ï
    0x00, 0xA5, 0x00, 0x00, 0x00, 0x00, 0x99, 0x00,  // Ð Ñ Ò Ó Ô Õ Ö ×
    0x00, 0x00, 0x00, 0x00, 0x9A, 0x00, 0x00, 0xE1,  // Ø Ù Ú Û Ü Ý Þ ß
    0x85, 0xA0, 0x83, 0x00, 0x84, 0x86, 0x91, 0x87,  // à á â ã ä å æ ç
    0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,  // è é ê ë ì í î ï
    0x00, 0xA4, 0x95, 0xA2, 0x93, 0x00, 0x94, 0xF6,  // ð ñ ò ó ô õ ö ÷
    0x00, 0x97, 0xA3, 0x96, 0x81, 0x00, 0x00, 0x98,  // ø ù ú û ü ý þ ÿ
};

// PC scan codes of the keys without a character.
constexpr std::uint8_t SCAN_F1 = 0x3B;  // F1..F10 follow on
constexpr std::uint8_t SCAN_F11 = 0x85;
constexpr std::uint8_t SCAN_F12 = 0x86;
constexpr std::uint8_t SCAN_HOME = 0x47;
constexpr std::uint8_t SCAN_UP = 0x48;
constexpr std::uint8_t SCAN_PAGE_UP = 0x49;
constexpr std::uint8_t SCAN_LEFT = 0x4B;
constexpr std::uint8_t SCAN_RIGHT = 0x4D;
constexpr std::uint8_t SCAN_END = 0x4F;
constexpr std::uint8_t SCAN_DOWN = 0x50;
constexpr std::uint8_t SCAN_PAGE_DOWN = 0x51;
constexpr std::uint8_t SCAN_INSERT = 0x52;
constexpr std::uint8_t SCAN_DELETE = 0x53;

constexpr unsigned char LATIN1_DELETE = 0x7F;

std::string scanCodeKey(std::uint8_t scan) { return std::string{'\0', static_cast<char>(scan)}; }

}  // namespace

std::string keyFromCharacter(unsigned char latin1) {
  if (latin1 == LATIN1_DELETE) return scanCodeKey(SCAN_DELETE);
  if (latin1 < 0x80) return std::string(1, static_cast<char>(latin1));
  if (latin1 < 0xA0) return {};
  std::uint8_t cp437 = LATIN1_TO_CP437[latin1 - 0xA0];
  if (cp437 == 0) return {};
  return std::string(1, static_cast<char>(cp437));
}

std::string keyFromSpecialKey(int glutKey) {
  if (glutKey >= GLUT_KEY_F1 && glutKey <= GLUT_KEY_F10)
    return scanCodeKey(static_cast<std::uint8_t>(SCAN_F1 + (glutKey - GLUT_KEY_F1)));
  switch (glutKey) {
    case GLUT_KEY_F11: return scanCodeKey(SCAN_F11);
    case GLUT_KEY_F12: return scanCodeKey(SCAN_F12);
    case GLUT_KEY_HOME: return scanCodeKey(SCAN_HOME);
    case GLUT_KEY_UP: return scanCodeKey(SCAN_UP);
    case GLUT_KEY_PAGE_UP: return scanCodeKey(SCAN_PAGE_UP);
    case GLUT_KEY_LEFT: return scanCodeKey(SCAN_LEFT);
    case GLUT_KEY_RIGHT: return scanCodeKey(SCAN_RIGHT);
    case GLUT_KEY_END: return scanCodeKey(SCAN_END);
    case GLUT_KEY_DOWN: return scanCodeKey(SCAN_DOWN);
    case GLUT_KEY_PAGE_DOWN: return scanCodeKey(SCAN_PAGE_DOWN);
    case GLUT_KEY_INSERT: return scanCodeKey(SCAN_INSERT);
    case GLUT_KEY_DELETE: return scanCodeKey(SCAN_DELETE);
    default: return {};
  }
}

}  // namespace qv
