// Bytes edit a real store file and its log (byte by byte, cut short, grown with garbage), and the salvage
// reads what is left. Whatever the pages hold, it reads within their bounds and ends, and it answers only
// rows of the store's shape, each key once.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "backends/sqlite/salvage.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_support.h"

namespace fs = std::filesystem;

namespace {

void remove_scratch_folder();

// In memory where there is a RAM disk.
const fs::path& scratch_folder() {
  static const fs::path folder = [] {
    std::error_code ignored;
    fs::path base = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("hb_fuzz_pages_" + std::to_string(::getpid()));
  }();
  static const bool removed_at_exit = std::atexit(remove_scratch_folder) == 0;
  (void)removed_at_exit;
  return folder;
}

void remove_scratch_folder() {
  std::error_code ignored;
  fs::remove_all(scratch_folder(), ignored);
}

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct StoreFiles {
  std::string main;
  std::string log;
};

// A store of every kind of value over several pages, one value long enough for overflow pages, and a log
// of later commits that no checkpoint folded in. Made once.
const StoreFiles& made_store() {
  static const StoreFiles files = [] {
    const fs::path file = fs::path(scratch_folder()).concat("_made") / "prefs.db";
    fs::remove_all(file.parent_path());
    {
      auto store = engine::open_sqlite_store(file, nullptr);
      engine::PrefsTransaction one_write(*store);
      for (int i = 0; i < 60; ++i) {
        std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) store->set_int(key, i * 1000003);
        if (i % 3 == 1) store->set_float(key, static_cast<float>(i) / 3);
        if (i % 3 == 2) store->set_string(key, std::string(static_cast<std::size_t>(i) * 10, 'a'));
      }
      store->set_string("long", std::string(9000, 'z'));
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "UPDATE prefs SET int_value = 7 WHERE key = 'key0'; DELETE FROM prefs WHERE key = 'key5';",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    StoreFiles made{file_bytes(file), file_bytes(fs::path(file).concat("-wal"))};
    fs::remove_all(file.parent_path());
    return made;
  }();
  return files;
}

void edit(std::string& bytes, fuzz::ByteReader& in) {
  const int edits = in.byte() % 16;
  for (int i = 0; i < edits && !bytes.empty(); ++i) bytes[in.u32() % bytes.size()] = static_cast<char>(in.byte());
  switch (in.byte() % 6) {
    case 0: bytes.resize(bytes.empty() ? 0 : in.u32() % bytes.size()); break;
    case 1: bytes += in.bytes(in.byte() * 16u); break;
    default: break;
  }
}

void check(const engine::sqlite_backend::Salvage& salvage) {
  std::set<std::string> keys;
  for (const auto& row : salvage.rows) {
    fuzz::require(keys.insert(row.key).second, "a key was salvaged twice: " + row.key);
    const int type = row.value.type;
    switch (row.kind) {
      case engine::ValueKind::Int: fuzz::require(type == SQLITE_INTEGER, "an int row holds another type"); break;
      case engine::ValueKind::Float:
        fuzz::require(type == SQLITE_FLOAT || type == SQLITE_NULL, "a float row holds another type");
        break;
      case engine::ValueKind::String: fuzz::require(type == SQLITE_TEXT, "a string row holds another type"); break;
    }
  }
  for (const std::string& key : salvage.lost) fuzz::require(!keys.contains(key), "a key both salvaged and lost");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ByteReader in(data, size);
  StoreFiles files = made_store();
  const uint8_t layout = in.byte();
  if (layout & 1) edit(files.main, in);
  if (layout & 2) edit(files.log, in);
  std::error_code ignored;
  fs::remove_all(scratch_folder(), ignored);
  fs::create_directories(scratch_folder());
  const fs::path file = scratch_folder() / "prefs.db";
  if (!(layout & 4)) std::ofstream(file, std::ios::binary) << files.main;
  if (!(layout & 8)) std::ofstream(fs::path(file).concat("-wal"), std::ios::binary) << files.log;
  engine::sqlite_backend::Salvage salvage = engine::sqlite_backend::salvage_rows(file);
  check(salvage);
  // Untouched files give every row back.
  if ((layout & 15) == 0) fuzz::require(salvage.rows.size() == 60 && salvage.lost.empty(), "a sound store lost rows");
  return 0;
}
