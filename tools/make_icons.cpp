// Writes the program's icon as PNG files, one per size, for installation under share/icons/hicolor:
//   make_icons FOLDER   ->   FOLDER/<size>x<size>/apps/quorvelandrix.png
#include <cstdio>
#include <filesystem>
#include <string>

#include "picture/icon.h"
#include "picture/png_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons FOLDER\n");
    return 2;
  }
  for (int size : qv::ICON_SIZES) {
    const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / dimensions / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto failure = qv::writeFileWhole((folder / "quorvelandrix.png").string(),
                                            qv::encodePng(qv::drawIcon(size)), qv::Overwrite::Allowed);
    if (failure) {
      std::fprintf(stderr, "make_icons: %s: %s\n", folder.c_str(), failure->c_str());
      return 1;
    }
  }
  return 0;
}
