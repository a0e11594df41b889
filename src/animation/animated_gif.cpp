#include "animation/animated_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <utility>

#include "screen/screen.h"

namespace qv {

namespace {

constexpr int PALETTE_BITS = 4;
constexpr int CENTISECONDS_PER_SECOND = 100;

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// The smallest rectangle holding every pixel where `picture` differs from `before`; one pixel in the
// corner where nothing differs (a frame must still be there to be shown for its time).
struct Rectangle {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
};

Rectangle changedRectangle(const std::vector<std::uint8_t>& before, const IndexedPicture& picture) {
  if (before.size() != picture.colours.size()) return {0, 0, picture.width, picture.height};
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * picture.width;
    const auto first = std::mismatch(before.begin() + row, before.begin() + row + picture.width,
                                     picture.colours.begin() + row);
    if (first.first == before.begin() + row + picture.width) continue;
    int last = picture.width - 1;
    while (before[row + last] == picture.colours[row + last]) --last;
    left = std::min(left, static_cast<int>(first.first - (before.begin() + row)));
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

int frameDelayCentiseconds(int index, int framesPerSecond) {
  const auto shownBy = [framesPerSecond](long long frames) {
    return (frames * CENTISECONDS_PER_SECOND + framesPerSecond / 2) / framesPerSecond;
  };
  return static_cast<int>(shownBy(index + 1LL) - shownBy(index));
}

AnimatedGif::AnimatedGif(int width, int height, int framesPerSecond, Palette shownIn)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond) {
  int error = 0;
  gif_ = EGifOpen(&bytes_, appendBytes, &error);
  if (!gif_) {
    failure_ = GifErrorString(error);
    return;
  }
  EGifSetGifVersion(gif_, true);
  const auto& shown = paletteColours(shownIn);
  std::array<GifColorType, 1 << PALETTE_BITS> colours;
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = {static_cast<GifByteType>(shown[i] >> 16), static_cast<GifByteType>(shown[i] >> 8),
                  static_cast<GifByteType>(shown[i])};
  ColorMapObject* palette = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  if (!palette) {
    failure_ = GifErrorString(E_GIF_ERR_NOT_ENOUGH_MEM);
    return;
  }
  check(EGifPutScreenDesc(gif_, width, height, PALETTE_BITS, 0, palette));  // giflib keeps its own copy
  GifFreeMapObject(palette);
  // The application extension that browsers and viewers read as "loop for ever" (a count of 0).
  static const GifByteType LOOP_NAME[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType LOOP_FOREVER[] = {1, 0, 0};
  if (failure_) return;
  check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
  if (!failure_) check(EGifPutExtensionBlock(gif_, sizeof LOOP_NAME, LOOP_NAME));
  if (!failure_) check(EGifPutExtensionBlock(gif_, sizeof LOOP_FOREVER, LOOP_FOREVER));
  if (!failure_) check(EGifPutExtensionTrailer(gif_));
}

AnimatedGif::~AnimatedGif() {
  if (gif_) EGifCloseFile(gif_, nullptr);
}

void AnimatedGif::check(int result) {
  if (result == GIF_ERROR && !failure_) failure_ = GifErrorString(gif_->Error);
}

void AnimatedGif::add(const IndexedPicture& picture) {
  if (failure_ || !gif_) return;
  if (picture.width != width_ || picture.height != height_) {
    failure_ = GifErrorString(E_GIF_ERR_DATA_TOO_BIG);
    return;
  }
  const Rectangle changed = changedRectangle(previous_, picture);
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, frameDelayCentiseconds(frames_, framesPerSecond_),
                               NO_TRANSPARENT_COLOR};
  std::array<GifByteType, 4> extension;
  const std::size_t length = EGifGCBToExtension(&control, extension.data());
  check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension.data()));
  if (!failure_) check(EGifPutImageDesc(gif_, changed.left, changed.top, changed.width, changed.height, false, nullptr));
  std::vector<GifPixelType> line(static_cast<std::size_t>(changed.width));
  for (int y = changed.top; y < changed.top + changed.height && !failure_; ++y) {
    const auto row = picture.colours.begin() + static_cast<std::ptrdiff_t>(y) * width_ + changed.left;
    std::copy(row, row + changed.width, line.begin());
    check(EGifPutLine(gif_, line.data(), changed.width));
  }
  previous_ = picture.colours;
  ++frames_;
}

void AnimatedGif::finish() {
  if (!gif_) return;
  int error = 0;
  if (EGifCloseFile(gif_, &error) == GIF_ERROR && !failure_) failure_ = GifErrorString(error);
  gif_ = nullptr;
}

std::vector<std::uint8_t> AnimatedGif::takeBytes() { return std::exchange(bytes_, {}); }

}  // namespace qv
