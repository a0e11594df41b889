#include "web/page_places.h"

#include <charconv>
#include <string>

#include "screen/text.h"

namespace qv {

namespace {

constexpr std::size_t FIELDS = 8;

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

std::vector<Place> placesFromList(std::string_view text) {
  std::vector<Place> places;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::vector<std::string_view> fields = fieldsOf(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (fields.size() != FIELDS) continue;
    unsigned inhabitants = 0;
    std::from_chars(fields[7].data(), fields[7].data() + fields[7].size(), inhabitants);
    places.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
                      std::string(fields[4]), numberFromText(fields[5]), numberFromText(fields[6]), inhabitants});
  }
  return places;
}

}  // namespace qv
