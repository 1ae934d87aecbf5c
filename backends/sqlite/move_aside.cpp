#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "backends/sqlite/sqlite_preference_store.h"
#include "backends/sqlite/sqlite_support.h"

namespace engine {

namespace fs = std::filesystem;
using sqlite_backend::kCompanionSuffixes;
using sqlite_backend::name_taken;
using sqlite_backend::with_number;
using sqlite_backend::with_suffix;

namespace {

// rename() that fails with EEXIST instead of replacing `to`.
int rename_no_replace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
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

std::string utc_stamp(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

bool set_taken(const fs::path& aside) {
  if (name_taken(aside)) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (name_taken(with_suffix(aside, suffix))) return true;
  }
  return false;
}

}  // namespace

std::optional<fs::path> move_store_aside(const fs::path& file, std::chrono::system_clock::time_point when,
                                         std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  const std::string stamp = utc_stamp(when);
  for (int counter = 0; counter < 10000; ++counter) {
    std::string suffix = ".damaged-" + stamp;
    if (counter) suffix = with_number(suffix + "-", counter);
    fs::path aside = with_suffix(file, suffix);
    if (set_taken(aside)) continue;

    if (name_taken(file)) {
      int rc = rename_no_replace(file, aside);
      if (rc == EEXIST) continue;
      if (rc != 0) {
        *error = "cannot rename " + file.string() + " to " + aside.string() + ": " + std::strerror(rc);
        return std::nullopt;
      }
    }
    for (const char* companion_suffix : kCompanionSuffixes) {
      fs::path companion = with_suffix(file, companion_suffix);
      if (!name_taken(companion)) continue;
      int rc = rename_no_replace(companion, with_suffix(aside, companion_suffix));
      if (rc != 0) {
        // A log left beside a fresh store would be replayed into it, so the caller must not go on.
        *error = "moved " + file.string() + " to " + aside.string() + " but cannot move " + companion.string() +
                 " beside it: " + std::strerror(rc);
        return std::nullopt;
      }
    }
    return aside;
  }
  *error = "no free name to move " + file.string() + " aside to";
  return std::nullopt;
}

}  // namespace engine
