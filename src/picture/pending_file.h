#pragma once
// A file written under a temporary name beside its target, which takes the target's name only when it
// is whole: a reader never finds a half-written file, and a file given up leaves nothing behind.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qv {

enum class Overwrite { Allowed, Never };

class PendingFile {
public:
  // Creates the temporary file in the target's folder; failure() says why when it could not.
  explicit PendingFile(std::string target);
  // Removes the temporary file unless it has taken the target's name.
  ~PendingFile();
  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&& other) noexcept;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::string& target() const { return target_; }
  // The first reason writing failed, if it did; nothing more is written after it.
  const std::optional<std::string>& failure() const { return failure_; }

  // Appends the bytes to the file.
  void append(std::span<const std::uint8_t> bytes);
  // Ends the writing: the file gets the permissions of any new file and is closed. The reason on failure.
  std::optional<std::string> close();
  // Closes it if still open and gives it the target's name; with Overwrite::Never an existing file is
  // left alone and reported. The reason on failure.
  std::optional<std::string> takeName(Overwrite overwrite);

private:
  void fail(int error);
  void removeTemporary();

  std::string target_;
  std::string temporary_;  // empty once it has the target's name or is removed
  int descriptor_ = -1;
  std::optional<std::string> failure_;
};

}  // namespace qv
