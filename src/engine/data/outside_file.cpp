/*
 * Reads and writes whole files at paths that may name anything on the system. Both directions open
 * without blocking and then ask fstat what the descriptor refers to, so that only regular files
 * are used. Failure shows in the return value, with the reason in `*error`, which must point to a
 * string and is left alone on success.
 */
#include "engine/data/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a file of another kind";
}

// Closes the descriptor on every way out; a negative `fd` means there is nothing to close, either
// because open failed or because the owner has closed it already.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> unwritable_outside_file(const std::string& path) {
  struct stat info {};
  // A path that stat cannot reach raises no objection: the file may not exist yet, and opening it
  // will create it or give the reason.
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  return std::string("it is ") + kind_of(info.st_mode) + ", not a regular file";
}

bool write_outside_file(const std::string& path, const std::string& text, std::string* error) {
  if (std::optional<std::string> why = unwritable_outside_file(path)) {
    *error = *why;
    return false;
  }
  // Without waiting: a FIFO put in its place since the check fails to open rather than blocks.
  Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644)};
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    *error = std::string("it is ") + kind_of(info.st_mode) + ", not a regular file";
    return false;
  }
  // Emptied here rather than by O_TRUNC in open, so nothing is cut before the descriptor is known
  // to be a regular file. A failure after this point leaves the file empty or partly written.
  if (::ftruncate(file.fd, 0) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  for (std::size_t written = 0; written < text.size();) {
    // write may take fewer bytes than offered, so each turn goes on from `written`.
    ssize_t put = ::write(file.fd, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    // A result of zero sets no errno, so EIO stands in for it; retrying instead could loop
    // forever.
    if (put <= 0) {
      *error = std::strerror(put < 0 ? errno : EIO);
      return false;
    }
    written += static_cast<std::size_t>(put);
  }
  const int fd = file.fd;
  // Closed by hand because close can report a late write error, which the destructor would drop.
  // The field is reset first so that the destructor does not close the same number again.
  file.fd = -1;
  if (::close(fd) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

// A unit is used only when it divides evenly: 4194304 gives "4 MB", 1536 gives "1536 bytes".
std::string byte_size_text(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> read_outside_file(const std::string& path, std::size_t max_bytes, std::string* error) {
  // Opened without waiting and checked on the open descriptor, so a FIFO neither blocks nor is swapped in
  // between a check and the read.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    *error = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    *error = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    *error = std::string("it is ") + kind_of(info.st_mode) + ", not a regular file";
    return std::nullopt;
  }
  std::string too_large = "it is larger than " + byte_size_text(max_bytes);
  // Refuses by the recorded size before anything is read; the loop below still counts the bytes
  // that really arrive.
  if (static_cast<unsigned long long>(info.st_size) > max_bytes) {
    *error = too_large;
    return std::nullopt;
  }
  // The file may grow while it is read: reading stops one chunk past the bound at most.
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[1 << 16];
  // With `<=`, a file of exactly max_bytes gets one more read, which returns 0 and ends in
  // success; a single byte more leaves the loop and is refused.
  while (text.size() <= max_bytes) {
    ssize_t got = ::read(file.fd, chunk, sizeof chunk);
    if (got == 0) return text;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = std::strerror(errno);
      return std::nullopt;
    }
    text.append(chunk, static_cast<std::size_t>(got));
  }
  *error = too_large;
  return std::nullopt;
}

}  // namespace engine
