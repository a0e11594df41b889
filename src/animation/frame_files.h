#pragma once
// A moving picture's files as its frames are drawn: one animated GIF, or a numbered series of PNG files.
// Everything is written under temporary names beside the targets and takes the targets' names only when
// the last frame is in, so that a run that fails midway leaves neither a partial GIF nor part of a series.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/animated_gif.h"
#include "picture/pending_file.h"
#include "picture/png_picture.h"
#include "presenter/numbered_name.h"

namespace qv {

// Why a file could not be written: the file, the reason, and whether the picture could not even be
// encoded (rather than the file not written).
struct FileFailure {
  std::string file;
  std::string reason;
  bool encoding = false;
};

class FrameFiles {
public:
  virtual ~FrameFiles() = default;
  // Takes the next frame; a failure ends the writing (later frames are ignored).
  virtual void add(const IndexedPicture& frame) = 0;
  // Gives every file its name after the last frame; the files disappear when this is not called or fails.
  virtual void finish() = 0;
  const std::optional<FileFailure>& failure() const { return failure_; }

protected:
  void fail(FileFailure failure) {
    if (!failure_) failure_ = std::move(failure);
  }

private:
  std::optional<FileFailure> failure_;
};

// An animated GIF at `path` of frames `width` by `height`, `framesPerSecond` a second, in `palette`'s
// colours. Its temporary file is made at once, so that a folder that cannot be written is known before the
// first frame.
std::unique_ptr<FrameFiles> gifFile(const std::string& path, int width, int height, int framesPerSecond,
                                    Palette palette = Palette::Screen);

// PNG files named by `name` with the frame's index, from 0 on.
std::unique_ptr<FrameFiles> pngSeries(const NumberedName& name);

}  // namespace qv
