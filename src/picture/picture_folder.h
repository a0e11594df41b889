#pragma once
// Where a picture the user saves goes: the user's pictures folder as the desktop names it
// (XDG_PICTURES_DIR in user-dirs.dirs of the configuration folder), else ~/Bilder, else the home folder;
// named after the local time, and never over an existing file.
#include <ctime>
#include <filesystem>
#include <string>

#include "picture/png_picture.h"
#include "presenter/picture_name.h"
#include "texts/language.h"

namespace qv {

// The environment the folder is looked up in (the process's own in the program, fixed in tests).
struct FolderEnvironment {
  std::string home;        // $HOME
  std::string configHome;  // $XDG_CONFIG_HOME, empty: $HOME/.config
};

FolderEnvironment processEnvironment();

// The pictures folder: the configured one if it is a folder, else ~/Bilder if it is one, else home.
std::filesystem::path picturesFolder(const FolderEnvironment& environment);

// A saved picture's path, or why it could not be saved.
struct SavedPicture {
  bool saved = false;
  std::string pathOrReason;
};

// Saves the picture as a PNG in `folder` under the name of `localTime` (pictureFileName); a name already
// taken gets "-2", "-3", ... before ".png" (an existing file is never replaced). A reason of the program's
// own is worded in `language`.
SavedPicture savePictureInFolder(const IndexedPicture& picture, const std::filesystem::path& folder,
                                 const std::tm& localTime, Language language);

}  // namespace qv
