#include "backends/sqlite/store_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "backends/sqlite/sqlite_support.h"
#include "backends/sqlite/store_pages.h"

namespace engine::sqlite_backend {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";

std::uintmax_t size_or_zero(const fs::path& file) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  return error ? 0 : size;
}

}  // namespace

std::optional<std::string> cut_short(const fs::path& file) {
  // SQLite takes a file of one byte for an empty one, and would write a fresh store over it.
  const std::uintmax_t size = size_or_zero(file);
  if (size > 0 && size < kHeaderBytes) {
    return with_number("is only ", static_cast<long long>(size)) + (size == 1 ? " byte" : " bytes") +
           " long, too short for a store";
  }
  if (size_or_zero(with_suffix(file, "-wal")) > 0) return std::nullopt;
  unsigned char header[kHeaderBytes];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return std::nullopt;
  // A page size of 1 stands for 65536.
  std::uint32_t page_size = big_endian(header + 16, 2);
  if (page_size == 1) page_size = 65536;
  // The page count is valid only while the change counter matches the one it was written with.
  if (big_endian(header + 24, 4) != big_endian(header + 92, 4)) return std::nullopt;
  std::uintmax_t needed = std::uintmax_t{big_endian(header + 28, 4)} * page_size;
  if (size >= needed) return std::nullopt;
  return with_number(
      with_number("is cut short: its header counts ", static_cast<long long>(needed)) + " bytes but it holds ",
      static_cast<long long>(size));
}

}  // namespace engine::sqlite_backend
