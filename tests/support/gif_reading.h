#pragma once
// An animated GIF read back with giflib's own reader (DGifSlurp): each frame as it is shown, the frames'
// rectangles laid over what the frames before left, in the screen's colour numbers.
#include <gif_lib.h>

#include <optional>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "support/headless.h"

namespace qv::headless {

struct DecodedGif {
  int width = 0;
  int height = 0;
  bool loopsForever = false;       // the NETSCAPE2.0 extension with a count of 0
  std::vector<int> delays;         // hundredths of a second, per frame
  std::vector<DecodedPicture> frames;  // colour numbers of the screen's palette, -1 where not in it
};

// The colour number of a GIF colour in `palette`, or -1.
inline int paletteNumber(const GifColorType& colour, Palette palette) {
  const std::uint32_t rgb = (std::uint32_t{colour.Red} << 16) | (std::uint32_t{colour.Green} << 8) | colour.Blue;
  for (std::size_t i = 0; i < 16; ++i)
    if (paletteColours(palette)[i] == rgb) return static_cast<int>(i);
  return -1;
}

inline bool isLoopExtension(const SavedImage& image) {
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& name = image.ExtensionBlocks[i];
    const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
    if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
        std::string(reinterpret_cast<const char*>(name.Bytes), 11) == "NETSCAPE2.0" && data.ByteCount == 3 &&
        data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0)
      return true;
  }
  return false;
}

inline std::optional<DecodedGif> readGif(const std::string& path, Palette palette = Palette::Screen) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return std::nullopt;
  if (DGifSlurp(gif) != GIF_OK || !gif->SColorMap) {
    DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  DecodedGif decoded{gif->SWidth, gif->SHeight, false, {}, {}};
  std::vector<int> canvas(static_cast<std::size_t>(gif->SWidth) * gif->SHeight, -1);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    decoded.loopsForever = decoded.loopsForever || isLoopExtension(image);
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, i, &control);
    decoded.delays.push_back(control.DelayTime);
    const ColorMapObject* colours = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& place = image.ImageDesc;
    for (int y = 0; y < place.Height; ++y)
      for (int x = 0; x < place.Width; ++x) {
        const int index = image.RasterBits[static_cast<std::size_t>(y) * place.Width + x];
        canvas[static_cast<std::size_t>(place.Top + y) * gif->SWidth + place.Left + x] =
            index < colours->ColorCount ? paletteNumber(colours->Colors[index], palette) : -1;
      }
    decoded.frames.push_back({gif->SWidth, gif->SHeight, canvas});
  }
  DGifCloseFile(gif, &error);
  return decoded;
}

}  // namespace qv::headless
