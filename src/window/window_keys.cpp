/*
 * Turns freeglut's special key numbers into the key text the keyboard queue takes, through
 * scanCodeKey: F1 to F10 by their offset from F1, the other keys one by one, and every key not
 * listed to empty text.
 */
#include "window/window_keys.h"

#include <GL/freeglut.h>

namespace qv {

std::string keyFromSpecialKey(int glutKey) {
  // F1 to F10 are counted on from SCAN_F1, so the two ranges must run in the same order;
  // GLUT_KEY_F4, for example, gives SCAN_F1 + 3.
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
