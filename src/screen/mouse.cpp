// The mouse queue: a ring of 65 536 events fed from beside the program thread, visited in order through
// the current event. When more events arrive than the ring holds, the oldest unvisited ones are lost.
#include <algorithm>

#include "screen/screen.h"
#include "screen/screen_state.h"

namespace qv {

void Screen::pushMouseEvent(int x, int y, unsigned buttons) {
  auto& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    s.mouseRing[s.mouseWritten % detail::MOUSE_QUEUE_SIZE] = {x, y, buttons};
    ++s.mouseWritten;
  }
  s.changed.notify_all();
}

bool Screen::nextMouseEvent() {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  if (s.mouseTaken == s.mouseWritten) return false;
  s.mouseTaken = std::max(s.mouseTaken, s.mouseWritten - std::min<std::uint64_t>(s.mouseWritten, detail::MOUSE_QUEUE_SIZE));
  s.currentMouse = s.mouseRing[s.mouseTaken % detail::MOUSE_QUEUE_SIZE];
  ++s.mouseTaken;
  return true;
}

bool Screen::leftButtonDown() const {
  endIfClosing();
  std::lock_guard lock(state_->mutex);
  return (state_->currentMouse.buttons & 1u) != 0;
}

float Screen::mouseX() const {
  endIfClosing();
  std::lock_guard lock(state_->mutex);
  return static_cast<float>(std::clamp(state_->currentMouse.x, 0, WIDTH - 1));
}

float Screen::mouseY() const {
  endIfClosing();
  std::lock_guard lock(state_->mutex);
  return static_cast<float>(std::clamp(state_->currentMouse.y, 0, HEIGHT - 1));
}

}  // namespace qv
