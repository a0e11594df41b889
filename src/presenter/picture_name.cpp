#include "presenter/picture_name.h"

namespace qv {

std::string pictureFileName(const std::tm& localTime) {
  char name[64];
  std::strftime(name, sizeof name, "quorvelandrix-%Y-%m-%d-%H%M%S.png", &localTime);
  return name;
}

std::tm localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace qv
