#pragma once
// Moving a store file and its companions to another name, never replacing a file that is there.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sqlite_backend {

// The suffix that marks a fresh store being built for a replacement (see replacement.h).
inline constexpr const char* kFreshSuffix = ".fresh";

// "<file>.damaged-YYYYMMDD-HHMMSS" (UTC of `when`), with "-1", "-2", ... added while the name, one of
// its companions or its fresh store is taken.
std::optional<std::filesystem::path> free_aside_name(const std::filesystem::path& file,
                                                     std::chrono::system_clock::time_point when);
// rename() that fails with EEXIST instead of replacing `to`; answers 0 or the errno.
int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves `file`, then each of its companions that is there, to `aside` and the same suffixes. Answers
// what failed, or an empty text.
std::string move_set(const std::filesystem::path& file, const std::filesystem::path& aside);
// Makes the names in `folder` durable: after a crash of the system, renames done before stay done.
void sync_folder(const std::filesystem::path& folder);

}  // namespace engine::sqlite_backend
