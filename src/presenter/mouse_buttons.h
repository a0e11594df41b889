#pragma once
// The buttons of the screen's mouse queue and how the platforms number theirs.
namespace qv {

// Bits of the mouse queue's button state.
enum MouseButton : unsigned { MOUSE_LEFT = 1u, MOUSE_MIDDLE = 2u, MOUSE_RIGHT = 4u };

// A button counted left 0, middle 1, right 2 (as freeglut counts them) as its bit; 0 for any other (the wheel).
unsigned mouseButtonBit(int button);

// A browser's `buttons` state (1 left, 2 right, 4 middle) as the queue's bits.
unsigned mouseButtonsFromBrowser(unsigned browserButtons);

}  // namespace qv
