// The moving pictures' inputs that take sizes or names: a series name with any text (accepted only with
// exactly one frame number, whose files then carry the number between the name's two parts), and an
// animated GIF of any small size, speed and pictures, read back by giflib to the same colours.
//
// Input: a first line "WIDTH HEIGHT FPS FRAMES", then the series name up to the next line feed, then the
// bytes that fill the pictures.
#include <gif_lib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animated_gif.h"
#include "fuzz_check.h"
#include "presenter/numbered_name.h"

namespace {

constexpr int LARGEST_SIDE = 64;
constexpr int MOST_FRAMES = 4;

void checkSeriesName(std::string_view pattern) {
  const auto name = qv::numberedName(pattern);
  if (!name) return;
  for (const int number : {0, 7, 12345, 2147483647}) {
    const std::string file = qv::numberedFileName(*name, number);
    QV_FUZZ_CHECK(file.starts_with(name->before) && file.ends_with(name->after));
    const std::string digits = file.substr(name->before.size(), file.size() - name->before.size() - name->after.size());
    QV_FUZZ_CHECK(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos);
    QV_FUZZ_CHECK(static_cast<int>(digits.size()) >= name->width);
  }
}

// giflib reads the GIF from memory.
struct MemoryReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* into, int wanted) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t left = reader->bytes->size() - reader->position;
  const std::size_t count = std::min(left, static_cast<std::size_t>(wanted));
  std::memcpy(into, reader->bytes->data() + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

// Each frame of the GIF, its rectangle laid over what the frames before left, shows the picture added.
void checkReadBack(const std::vector<std::uint8_t>& bytes, const std::vector<qv::IndexedPicture>& pictures) {
  MemoryReader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, readFromMemory, &error);
  QV_FUZZ_CHECK(gif != nullptr);
  QV_FUZZ_CHECK(DGifSlurp(gif) == GIF_OK && gif->SColorMap != nullptr);
  QV_FUZZ_CHECK(gif->ImageCount == static_cast<int>(pictures.size()));
  const int width = pictures.front().width;
  std::vector<int> canvas(pictures.front().colours.size(), -1);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const ColorMapObject* colours = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& place = image.ImageDesc;
    QV_FUZZ_CHECK(place.Left >= 0 && place.Top >= 0 && place.Left + place.Width <= gif->SWidth &&
                  place.Top + place.Height <= gif->SHeight);
    for (int y = 0; y < place.Height; ++y)
      for (int x = 0; x < place.Width; ++x) {
        const int index = image.RasterBits[static_cast<std::size_t>(y) * place.Width + x];
        QV_FUZZ_CHECK(index < colours->ColorCount);
        const GifColorType colour = colours->Colors[index];
        const std::uint32_t rgb = (std::uint32_t{colour.Red} << 16) | (std::uint32_t{colour.Green} << 8) | colour.Blue;
        canvas[static_cast<std::size_t>(place.Top + y) * width + place.Left + x] = static_cast<int>(rgb);
      }
    for (std::size_t p = 0; p < canvas.size(); ++p)
      QV_FUZZ_CHECK(canvas[p] == static_cast<int>(qv::PALETTE[pictures[i].colours[p]]));
  }
  DGifCloseFile(gif, &error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  const int width = input.nextInt();
  const int height = input.nextInt();
  const int framesPerSecond = input.nextInt();
  const int frames = input.nextInt();
  const std::string_view rest = input.rest();
  const std::size_t nameEnd = std::min(rest.find('\n'), rest.size());
  checkSeriesName(rest.substr(0, nameEnd));
  const std::string_view fill = nameEnd < rest.size() ? rest.substr(nameEnd + 1) : std::string_view{};
  if (width < 1 || width > LARGEST_SIDE || height < 1 || height > LARGEST_SIDE || framesPerSecond < 1 ||
      framesPerSecond > 100 || frames < 1 || frames > MOST_FRAMES || fill.empty())
    return 0;
  std::vector<qv::IndexedPicture> pictures;
  qv::AnimatedGif gif(width, height, framesPerSecond);
  std::size_t next = 0;
  for (int f = 0; f < frames; ++f) {
    qv::IndexedPicture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    for (std::uint8_t& colour : picture.colours) colour = static_cast<std::uint8_t>(fill[next++ % fill.size()]) & 15;
    gif.add(picture);
    pictures.push_back(picture);
  }
  gif.finish();
  QV_FUZZ_CHECK(!gif.failure());
  checkReadBack(gif.takeBytes(), pictures);
  return 0;
}
