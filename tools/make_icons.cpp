// Writes the program's icon as PNG files with the program's own PNG writer:
//   make_icons FOLDER         ->   FOLDER/<size>x<size>/apps/quorvelandrix.png, every size a desktop asks
//                                  for, for installation under share/icons/hicolor
//   make_icons --web FOLDER   ->   FOLDER/icon-32.png, FOLDER/icon-256.png, the web page's icons
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "picture/icon.h"
#include "picture/png_picture.h"

namespace {

// The sizes the web page's index.html names.
constexpr int WEB_ICON_SIZES[] = {32, 256};

bool writeIcon(int size, const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const auto failure = qv::writeFileWhole(path.string(), qv::encodePng(qv::drawIcon(size)), qv::Overwrite::Allowed);
  if (failure) std::fprintf(stderr, "make_icons: %s: %s\n", path.c_str(), failure->c_str());
  return !failure;
}

}  // namespace

int main(int argc, char** argv) {
  const bool web = argc == 3 && std::string_view(argv[1]) == "--web";
  if (argc != 2 && !web) {
    std::fprintf(stderr, "usage: make_icons [--web] FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[argc - 1];
  if (web) {
    for (int size : WEB_ICON_SIZES)
      if (!writeIcon(size, folder / ("icon-" + std::to_string(size) + ".png"))) return 1;
    return 0;
  }
  for (int size : qv::ICON_SIZES) {
    const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
    if (!writeIcon(size, folder / dimensions / "apps" / "quorvelandrix.png")) return 1;
  }
  return 0;
}
