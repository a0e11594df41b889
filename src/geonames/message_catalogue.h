#pragma once
// A compiled message catalogue of gettext (a ".mo" file) read into memory: the translation of each of its
// texts. Reading the file itself, rather than asking gettext, needs no language or locale set for the
// whole process.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

class MessageCatalogue {
public:
  // The catalogue in `path`; empty when the file is missing or not a catalogue.
  static MessageCatalogue read(const std::string& path);

  // The translation of `text`, nothing where the catalogue has none.
  std::optional<std::string_view> translation(std::string_view text) const;

private:
  std::unordered_map<std::string, std::string> translations_;
};

}  // namespace qv
