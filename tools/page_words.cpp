// Writes the page's words (qvTexts, see page_words.h) to the file named by the one argument, for the web
// edition's site folder.
#include <cstdio>
#include <fstream>

#include "texts/page_words.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_words FILE\n");
    return 2;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << qv::pageWordsScript();
  return file.good() ? 0 : 1;
}
