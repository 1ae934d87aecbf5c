/*
 * Renames a store file together with its companions so that nothing already on disk is
 * overwritten. move_store_aside first has free_aside_name find a name whose whole set is unused,
 * then has move_set rename the file and its companions one by one through rename_no_replace. The
 * set does not move as one step, so a failure can leave it split between the two names, and the
 * error text says how far it got.
 */
#include "backends/sqlite/move_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "backends/sqlite/sqlite_preference_store.h"
#include "backends/sqlite/sqlite_support.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

std::string utc_stamp(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Looks at every name that a move to `aside`, or a fresh store built for it, would use. Checking
// only the main name could let move_set stop halfway at a companion.
bool set_taken(const fs::path& aside) {
  if (name_taken(aside)) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (name_taken(with_suffix(aside, suffix))) return true;
  }
  const fs::path fresh = with_suffix(aside, kFreshSuffix);
  return name_taken(fresh) || name_taken(with_suffix(fresh, "-journal"));
}

}  // namespace

int rename_no_replace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean that the file system or the kernel does not know the flag. Other errors, EEXIST
  // among them, are the real answer and end here.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A hard link cannot replace anything either; then the old name goes.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // File systems without hard links: check, then rename. Only this process writes here.
  if (name_taken(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::optional<fs::path> free_aside_name(const fs::path& file, std::chrono::system_clock::time_point when) {
  const std::string stamp = utc_stamp(when);
  // The first try has no number; after that come "-1", "-2" and so on up to "-9999", and then the
  // search gives up.
  for (int counter = 0; counter < 10000; ++counter) {
    std::string suffix = ".damaged-" + stamp;
    if (counter) suffix = with_number(suffix + "-", counter);
    fs::path aside = with_suffix(file, suffix);
    if (!set_taken(aside)) return aside;
  }
  return std::nullopt;
}

std::string move_set(const fs::path& file, const fs::path& aside) {
  // The main file may be missing while its logs remain, and then only those move. It goes first,
  // so a failure here leaves the whole set where it was.
  if (name_taken(file)) {
    if (int rc = rename_no_replace(file, aside)) {
      return "cannot rename " + file.string() + " to " + aside.string() + ": " + std::strerror(rc);
    }
  }
  for (const char* suffix : kCompanionSuffixes) {
    fs::path companion = with_suffix(file, suffix);
    if (!name_taken(companion)) continue;
    if (int rc = rename_no_replace(companion, with_suffix(aside, suffix))) {
      // A log left beside a fresh store would be replayed into it, so the caller must not go on.
      return "moved " + file.string() + " to " + aside.string() + " but cannot move " + companion.string() +
             " beside it: " + std::strerror(rc);
    }
  }
  return "";
}

void sync_folder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace engine::sqlite_backend

namespace engine {

std::optional<std::filesystem::path> move_store_aside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point when, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  std::optional<std::filesystem::path> aside = sqlite_backend::free_aside_name(file, when);
  if (!aside) {
    *error = "no free name to move " + file.string() + " aside to";
    return std::nullopt;
  }
  *error = sqlite_backend::move_set(file, *aside);
  // An empty text means that the whole set moved. No name is answered after a partial move either,
  // so the caller must read the error to learn where the main file is.
  if (!error->empty()) return std::nullopt;
  return aside;
}

}  // namespace engine
