#include "presenter/mouse_buttons.h"

namespace qv {

unsigned mouseButtonBit(int button) {
  switch (button) {
    case 0: return MOUSE_LEFT;
    case 1: return MOUSE_MIDDLE;
    case 2: return MOUSE_RIGHT;
    default: return 0;
  }
}

unsigned mouseButtonsFromBrowser(unsigned browserButtons) {
  return ((browserButtons & 1u) ? MOUSE_LEFT : 0u) | ((browserButtons & 4u) ? MOUSE_MIDDLE : 0u) |
         ((browserButtons & 2u) ? MOUSE_RIGHT : 0u);
}

}  // namespace qv
