// Writes the program's icon for the web page as PNG files, drawn by the same code as the desktop's icons.
// Built by emscripten and run by node at build time: the web build has no libpng, so node's own zlib
// compresses the pixels.
//
//   node web_icons.js FOLDER   ->   FOLDER/icon-32.png, FOLDER/icon-256.png
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "picture/icon.h"

// An 8-bit RGBA PNG of width x height pixels. 0 when written.
EM_JS(int, qv_write_png, (const char* path, int width, int height, const std::uint8_t* rgba), {
  const fs = require('fs');
  const zlib = require('zlib');
  const crcTable = new Int32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });
  const crc32 = (bytes) => {
    let c = -1;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xFF] ^ (c >>> 8);
    return (c ^ -1) >>> 0;
  };
  const chunk = (type, data) => {
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    out.write(type, 4, 'latin1');
    data.copy(out, 8);
    out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, deflate, no filter method, no interlace
  const rows = Buffer.alloc(height * (1 + 4 * width));
  for (let y = 0; y < height; y++) {
    rows[y * (1 + 4 * width)] = 0;  // filter: none
    rows.set(HEAPU8.subarray(rgba + 4 * width * y, rgba + 4 * width * (y + 1)), y * (1 + 4 * width) + 1);
  }
  const png = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                             chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
  try {
    fs.writeFileSync(UTF8ToString(path), png);
    return 0;
  } catch (e) {
    return 1;
  }
});

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_icons FOLDER\n");
    return 2;
  }
  for (int size : {32, 256}) {
    const qv::IndexedPicture icon = qv::drawIcon(size);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < icon.colours.size(); ++i) {
      const std::uint32_t rgb = qv::PALETTE[icon.colours[i] & 15];
      rgba[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
      rgba[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
      rgba[4 * i + 2] = static_cast<std::uint8_t>(rgb);
      rgba[4 * i + 3] = icon.colours[i] == icon.transparentColour ? 0 : 0xFF;
    }
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (qv_write_png(path.c_str(), size, size, rgba.data()) != 0) {
      std::fprintf(stderr, "web_icons: %s could not be written\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
