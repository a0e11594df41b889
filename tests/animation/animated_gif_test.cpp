// The animated GIF read back with giflib's own reader: every frame as it was given, in the screen's
// palette, looping for ever, shown for hundredths of a second that add up to the film's running time;
// a frame that changes nothing costs almost nothing.
#include "animation/animated_gif.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "support/gif_reading.h"

namespace qv {
namespace {

IndexedPicture picture(int width, int height, std::uint8_t colour) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, colour), -1};
}

std::string saveBytes(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  const std::string path = std::string(QV_TEST_OUTPUT_DIR) + "/" + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<int> coloursOf(const IndexedPicture& picture) {
  return {picture.colours.begin(), picture.colours.end()};
}

TEST(AnimatedGif, FramesReadBackAsGivenInThePalette) {
  // Every colour once, a few pixels changed, the same again, a frame changed everywhere.
  IndexedPicture first = picture(16, 5, 0);
  for (int i = 0; i < 16 * 5; ++i) first.colours[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 16);
  IndexedPicture second = first;
  second.colours[17] = 9;
  second.colours[3 * 16 + 12] = 14;
  const IndexedPicture everywhere = picture(16, 5, 7);
  const std::vector<IndexedPicture> film = {first, second, second, everywhere, first};

  AnimatedGif gif(16, 5, 4);
  std::vector<std::uint8_t> bytes = gif.takeBytes();
  for (const IndexedPicture& frame : film) {
    gif.add(frame);
    const std::vector<std::uint8_t> more = gif.takeBytes();
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  gif.finish();
  const std::vector<std::uint8_t> trailer = gif.takeBytes();
  bytes.insert(bytes.end(), trailer.begin(), trailer.end());
  ASSERT_FALSE(gif.failure()) << *gif.failure();

  const auto decoded = headless::readGif(saveBytes(bytes, "animated_gif_frames.gif"));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 5);
  EXPECT_TRUE(decoded->loopsForever);
  ASSERT_EQ(decoded->frames.size(), film.size());
  for (std::size_t i = 0; i < film.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(decoded->frames[i].colours, coloursOf(film[i]));
    EXPECT_EQ(decoded->delays[i], 25);
  }
}

TEST(AnimatedGif, AFrameThatChangesNothingIsAlmostNothing) {
  AnimatedGif gif(640, 480, 10);
  gif.takeBytes();
  IndexedPicture sky = picture(640, 480, 1);
  for (std::size_t i = 0; i < sky.colours.size(); i += 7) sky.colours[i] = 15;
  gif.add(sky);
  const std::size_t whole = gif.takeBytes().size();
  gif.add(sky);
  const std::size_t same = gif.takeBytes().size();
  sky.colours[200 * 640 + 300] = 4;
  gif.add(sky);
  const std::size_t onePixel = gif.takeBytes().size();
  EXPECT_GT(whole, 1000u);
  EXPECT_LT(same, 40u);
  EXPECT_LT(onePixel, 40u);
}

TEST(AnimatedGif, AFrameOfAnotherSizeIsRefused) {
  AnimatedGif gif(16, 5, 10);
  gif.add(picture(15, 5, 0));
  EXPECT_TRUE(gif.failure());
}

TEST(AnimatedGif, DelaysAddUpToTheRunningTime) {
  for (const int framesPerSecond : {1, 3, 7, 10, 25, 30, 50}) {
    SCOPED_TRACE(framesPerSecond);
    int shown = 0;
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
      const int delay = frameDelayCentiseconds(frame, framesPerSecond);
      // Each frame the nearest whole hundredths, below or above the exact share.
      EXPECT_LE(std::abs(delay * framesPerSecond - 100), framesPerSecond);
      shown += delay;
    }
    EXPECT_EQ(shown, 300);
  }
}

}  // namespace
}  // namespace qv
