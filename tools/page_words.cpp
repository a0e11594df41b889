// Writes the web page's build-time script to the file named by the first argument, for the web edition's
// site folder: the page's words (qvTexts, see page_words.h, with the words of the chart's keys from their
// table, see web_rules/page_keys.h) and the screen's size in pixels (qvScreen), which the canvas takes at
// once, before the program has loaded. A second argument names the file of every language's words, which
// picks the words the page's address asks for.
#include <cstdio>
#include <fstream>
#include <string>

#include "screen/screen_size.h"
#include "texts/page_words.h"
#include "web_rules/page_keys.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: page_words FILE [LANGUAGES-FILE]\n");
    return 2;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << qv::pageWordsScript(qv::Language::GERMAN, qv::pageKeyWords) << "var qvScreen = {\"width\": " << qv::SCREEN_WIDTH
       << ", \"height\": " << qv::SCREEN_HEIGHT << "};\n";
  if (argc == 3) {
    std::ofstream languages(argv[2], std::ios::binary);
    languages << qv::pageLanguagesScript(qv::pageKeyWords);
    if (!languages.good()) return 1;
  }
  return file.good() ? 0 : 1;
}
