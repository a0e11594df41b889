#include "picture/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace qv {

PendingFile::PendingFile(std::string target) : target_(std::move(target)) {
  const std::filesystem::path path(target_);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string temporary = (folder / ".quorvelandrix-XXXXXX").string();
  descriptor_ = mkstemp(temporary.data());
  if (descriptor_ < 0) {
    fail(errno);
    return;
  }
  temporary_ = std::move(temporary);
}

PendingFile::~PendingFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  removeTemporary();
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      descriptor_(std::exchange(other.descriptor_, -1)),
      failure_(std::move(other.failure_)) {}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    removeTemporary();
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
    descriptor_ = std::exchange(other.descriptor_, -1);
    failure_ = std::move(other.failure_);
  }
  return *this;
}

void PendingFile::fail(int error) {
  if (!failure_) failure_ = std::strerror(error);
}

void PendingFile::removeTemporary() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

void PendingFile::append(std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (!failure_ && descriptor_ >= 0 && written < bytes.size()) {
    const ssize_t n = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail(n < 0 ? errno : EIO);
      break;
    }
    written += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> PendingFile::close() {
  if (descriptor_ >= 0) {
    const mode_t mask = ::umask(0);  // the permissions any new file gets: rw for all, less the user's umask
    ::umask(mask);
    if (::fchmod(descriptor_, 0666 & ~mask) != 0) fail(errno);
    if (::close(descriptor_) != 0) fail(errno);
    descriptor_ = -1;
  }
  return failure_;
}

std::optional<std::string> PendingFile::takeName(Overwrite overwrite) {
  if (close()) return failure_;
  if (temporary_.empty()) return failure_;  // named already
  // A hard link fails where the name exists, so an existing file is never replaced; rename replaces it.
  const int moved = overwrite == Overwrite::Never ? ::link(temporary_.c_str(), target_.c_str())
                                                  : ::rename(temporary_.c_str(), target_.c_str());
  if (moved != 0) {
    fail(errno);
    removeTemporary();
    return failure_;
  }
  if (overwrite == Overwrite::Never) ::unlink(temporary_.c_str());  // after link the temporary name stays
  temporary_.clear();
  return std::nullopt;
}

}  // namespace qv
