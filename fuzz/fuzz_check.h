#pragma once
// What every fuzz program needs beyond the sanitizers: a property of the result that must hold for any
// input, reported like a crash so that libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#define QV_FUZZ_CHECK(condition)                                                        \
  do {                                                                                  \
    if (!(condition)) {                                                                 \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (false)

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::fuzzing {

// An input whose first line holds numbers divided by blanks, readable in a seed file ("1996 10 12 15"),
// and whose bytes after the first line feed are the rest. A missing or malformed number reads as 0.
class LineInput {
public:
  LineInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty()) {
      const std::size_t blank = line.find(' ');
      if (blank != 0) words_.emplace_back(line.substr(0, blank));
      line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    }
  }

  // Any float, "nan", "inf" and "1e39" included.
  float nextFloat() {
    const std::string word = nextWord();
    return word.empty() ? 0.0f : std::strtof(word.c_str(), nullptr);
  }

  // Any int: numbers beyond the range read as its ends.
  int nextInt() {
    const std::string word = nextWord();
    const long long value = word.empty() ? 0 : std::strtoll(word.c_str(), nullptr, 10);
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
  }

  std::string_view rest() const { return rest_; }

  // The next word as it stands, or the empty one.
  std::string nextWord() { return next_ < words_.size() ? words_[next_++] : std::string(); }

private:

  std::vector<std::string> words_;
  std::size_t next_ = 0;
  std::string_view rest_;
};

}  // namespace qv::fuzzing
