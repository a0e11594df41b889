#include "animation/frame_files.h"

#include <unistd.h>

#include <utility>

namespace qv {

namespace {

class GifFile : public FrameFiles {
public:
  GifFile(const std::string& path, int width, int height, int framesPerSecond, Palette palette)
      : file_(path), gif_(width, height, framesPerSecond, palette) {
    passBytes();
  }

  void add(const IndexedPicture& frame) override {
    if (failure()) return;
    gif_.add(frame);
    passBytes();
  }

  void finish() override {
    if (failure()) return;
    gif_.finish();
    passBytes();
    if (failure()) return;
    if (const auto reason = file_.takeName(Overwrite::Allowed)) fail({file_.target(), *reason});
  }

private:
  // The bytes encoded so far into the file, or the reason they could not be.
  void passBytes() {
    if (gif_.failure()) fail({file_.target(), *gif_.failure(), true});
    file_.append(gif_.takeBytes());
    if (file_.failure()) fail({file_.target(), *file_.failure()});
  }

  PendingFile file_;
  AnimatedGif gif_;
};

class PngSeries : public FrameFiles {
public:
  explicit PngSeries(NumberedName name) : name_(std::move(name)) {}

  void add(const IndexedPicture& frame) override {
    if (failure()) return;
    PendingFile& file = files_.emplace_back(numberedFileName(name_, static_cast<int>(files_.size())));
    const std::vector<std::uint8_t> bytes = encodePng(frame);
    if (bytes.empty()) return fail({file.target(), {}, true});
    file.append(bytes);
    if (const auto reason = file.close()) fail({file.target(), *reason});
  }

  void finish() override {
    if (failure()) return;
    for (std::size_t named = 0; named < files_.size(); ++named) {
      if (const auto reason = files_[named].takeName(Overwrite::Allowed)) {
        // The frames named already go again: a series is there whole or not at all.
        for (std::size_t i = 0; i < named; ++i) ::unlink(files_[i].target().c_str());
        return fail({files_[named].target(), *reason});
      }
    }
  }

private:
  NumberedName name_;
  std::vector<PendingFile> files_;  // the frames' files, still under their temporary names
};

}  // namespace

std::unique_ptr<FrameFiles> gifFile(const std::string& path, int width, int height, int framesPerSecond,
                                    Palette palette) {
  return std::make_unique<GifFile>(path, width, height, framesPerSecond, palette);
}

std::unique_ptr<FrameFiles> pngSeries(const NumberedName& name) { return std::make_unique<PngSeries>(name); }

}  // namespace qv
