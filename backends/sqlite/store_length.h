#pragma once
// A store file cut short: SQLite reads the missing end of a page as zeros and its integrity check
// passes, so the length is checked against the page count the file's own header gives.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sqlite_backend {

// Why `file` is shorter than its header says (or than any header), or nothing when it is not. While its
// log holds commits the missing pages may be in the log, and the file is judged by its size alone.
std::optional<std::string> cut_short(const std::filesystem::path& file);

}  // namespace engine::sqlite_backend
