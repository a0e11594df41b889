#pragma once
// Pictures in the screen's colours as one animated GIF, encoded by giflib: the screen's 16-colour palette,
// looping for ever, each picture shown for the same time. The bytes are handed out picture by picture,
// so that a long film never stands whole in memory.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/png_picture.h"

struct GifFileType;

namespace qv {

class AnimatedGif {
public:
  // A GIF of pictures `width` by `height` shown `framesPerSecond` a second (1 to 100), in `palette`'s colours.
  AnimatedGif(int width, int height, int framesPerSecond, Palette palette = Palette::Screen);
  ~AnimatedGif();
  AnimatedGif(const AnimatedGif&) = delete;
  AnimatedGif& operator=(const AnimatedGif&) = delete;

  // Adds the next picture, which must have the GIF's size. Only the rectangle that differs from the
  // picture before is encoded; the earlier picture stays in place beneath it.
  void add(const IndexedPicture& picture);
  // Ends the GIF with its trailer; nothing can be added after it.
  void finish();
  // The bytes encoded since the last call.
  std::vector<std::uint8_t> takeBytes();
  // giflib's reason when encoding failed (nothing is encoded after it).
  const std::optional<std::string>& failure() const { return failure_; }

private:
  void check(int result);

  int width_;
  int height_;
  int framesPerSecond_;
  int frames_ = 0;
  GifFileType* gif_ = nullptr;
  std::vector<std::uint8_t> previous_;  // the picture as shown after the last frame
  std::vector<std::uint8_t> bytes_;
  std::optional<std::string> failure_;
};

// How long frame `index` (from 0) of a film of `framesPerSecond` is shown, in hundredths of a second:
// whole hundredths that add up to the exact running time, so a film keeps its speed over many frames.
int frameDelayCentiseconds(int index, int framesPerSecond);

}  // namespace qv
