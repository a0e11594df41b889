/*
 * Turns a pressed key into a signed sky step; minus and Page Up step back, other keys give
 * nothing.
 */
#include "flow/step_keys.h"

#include "screen/keys.h"

namespace qv {

std::optional<SkyStep> timeStepForKey(std::string_view key) {
  if (key == "+") return SKY_HOUR;
  if (key == "-") return SkyStep{-SKY_HOUR.minutes};
  if (key == scanCodeKey(SCAN_PAGE_DOWN)) return SKY_DAY;
  if (key == scanCodeKey(SCAN_PAGE_UP)) return SkyStep{-SKY_DAY.minutes};
  return std::nullopt;
}

}  // namespace qv
