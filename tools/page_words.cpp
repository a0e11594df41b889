// Writes the web page's build-time script to the file named by the one argument, for the web edition's
// site folder: the page's words (qvTexts, see page_words.h) and the screen's size in pixels (qvScreen),
// which the canvas takes at once, before the program has loaded.
#include <cstdio>
#include <fstream>
#include <string>

#include "screen/screen_size.h"
#include "texts/page_words.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_words FILE\n");
    return 2;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << qv::pageWordsScript() << "var qvScreen = {\"width\": " << qv::SCREEN_WIDTH
       << ", \"height\": " << qv::SCREEN_HEIGHT << "};\n";
  return file.good() ? 0 : 1;
}
