#pragma once
// Rows of a store file as a hand edit may leave them: each key's kind names one type while its value
// columns hold anything (a 64-bit integer, a real, text, a blob, null).
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"

namespace fuzz {

// Writes one row per key that the input does not leave absent into `file`, a store file that
// open_sqlite_store made. Answers false if SQLite refused (the input then tells nothing).
bool write_hostile_rows(const std::filesystem::path& file, const std::vector<std::string>& keys, ByteReader& in);

}  // namespace fuzz
