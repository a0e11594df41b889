#include "presenter/picture_name.h"

#include "local_time/local_time.h"

namespace qv {

std::string pictureFileName(const std::tm& localTime) {
  // Room for every field at its widest (an int each, sign included): a name that did not fit would be
  // left undefined by strftime.
  char name[128];
  const std::size_t length = std::strftime(name, sizeof name, "quorvelandrix-%Y-%m-%d-%H%M%S.png", &localTime);
  return std::string(name, length);
}

std::tm localTimeNow() { return systemLocalTime(std::time(nullptr)); }

}  // namespace qv
