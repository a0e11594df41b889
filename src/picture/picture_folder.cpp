#include "picture/picture_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "texts/texts.h"

namespace qv {

namespace {

constexpr std::string_view PICTURES_KEY = "XDG_PICTURES_DIR=";
constexpr std::string_view HOME_PREFIX = "$HOME";
constexpr int LAST_SUFFIX = 99;

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs: a quoted absolute path or one starting with $HOME;
// empty when the file or the line is missing or the value has another form.
std::filesystem::path configuredPicturesFolder(const FolderEnvironment& environment) {
  const std::filesystem::path config =
      environment.configHome.empty() ? std::filesystem::path(environment.home) / ".config"
                                     : std::filesystem::path(environment.configHome);
  std::ifstream file(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(file, line)) {
    if (!line.starts_with(PICTURES_KEY)) continue;
    std::string value = line.substr(PICTURES_KEY.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    value = value.substr(1, value.size() - 2);
    if (value.starts_with(HOME_PREFIX)) return environment.home + value.substr(HOME_PREFIX.size());
    if (value.starts_with("/")) return value;
    return {};
  }
  return {};
}

}  // namespace

FolderEnvironment processEnvironment() { return {environmentValue("HOME"), environmentValue("XDG_CONFIG_HOME")}; }

std::filesystem::path picturesFolder(const FolderEnvironment& environment) {
  if (const std::filesystem::path configured = configuredPicturesFolder(environment); isFolder(configured)) {
    return configured;
  }
  if (const std::filesystem::path german = std::filesystem::path(environment.home) / "Bilder"; isFolder(german)) {
    return german;
  }
  return environment.home;
}

SavedPicture savePictureInFolder(const IndexedPicture& picture, const std::filesystem::path& folder,
                                 const std::tm& localTime, Language language) {
  const std::vector<std::uint8_t> bytes = encodePng(picture);
  if (bytes.empty()) return {false, std::string(utf8Text(Text::PNG_ENCODING_FAILED, language))};
  const std::string name = pictureFileName(localTime);
  const std::string stem = name.substr(0, name.size() - 4);
  const std::string taken = std::strerror(EEXIST);
  for (int suffix = 1; suffix <= LAST_SUFFIX; ++suffix) {
    const std::filesystem::path path =
        folder / (suffix == 1 ? name : stem + "-" + std::to_string(suffix) + ".png");
    const std::optional<std::string> reason = writeFileWhole(path.string(), bytes, Overwrite::Never);
    if (!reason) return {true, path.string()};
    if (*reason != taken) return {false, *reason};
  }
  return {false, taken};
}

}  // namespace qv
