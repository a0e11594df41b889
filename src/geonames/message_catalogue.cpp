#include "geonames/message_catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace qv {

namespace {

constexpr std::uint32_t MAGIC = 0x950412de;

// The file's words, in the byte order its first word shows.
class CatalogueBytes {
public:
  explicit CatalogueBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  bool readable() {
    if (bytes_.size() < 20) return false;
    if (word(0) == MAGIC) return true;
    swapped_ = true;
    return word(0) == MAGIC;
  }

  std::uint32_t word(std::size_t offset) const {
    if (offset + 4 > bytes_.size()) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[offset + (swapped_ ? i : 3 - i)]));
      value = (value << 8) | byte;
    }
    return value;
  }

  // The text described at `offset` of a table (its length, then where it lies), if it lies in the file.
  std::optional<std::string> text(std::size_t offset) const {
    const std::size_t length = word(offset);
    const std::size_t start = word(offset + 4);
    if (start > bytes_.size() || length > bytes_.size() - start) return std::nullopt;
    return bytes_.substr(start, length);
  }

private:
  std::string bytes_;
  bool swapped_ = false;
};

}  // namespace

MessageCatalogue MessageCatalogue::read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  CatalogueBytes bytes(std::string(std::istreambuf_iterator<char>(file), {}));
  MessageCatalogue catalogue;
  if (!bytes.readable()) return catalogue;
  // After the magic number and the revision: the number of texts, where the originals' table lies and
  // where the translations' table does; each entry is eight bytes.
  const std::uint32_t count = bytes.word(8);
  const std::uint32_t originals = bytes.word(12);
  const std::uint32_t translations = bytes.word(16);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::optional<std::string> original = bytes.text(originals + 8u * i);
    const std::optional<std::string> translated = bytes.text(translations + 8u * i);
    if (!original || !translated) return {};
    catalogue.translations_.emplace(*original, *translated);
  }
  return catalogue;
}

std::optional<std::string_view> MessageCatalogue::translation(std::string_view text) const {
  const auto found = translations_.find(std::string(text));
  if (found == translations_.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

}  // namespace qv
