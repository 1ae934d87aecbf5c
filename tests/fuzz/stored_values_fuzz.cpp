// Bytes decide what the store holds for every key the game knows (absent, its own kind, another kind;
// edge values, NaN, long strings), held in memory, as hand-edited rows of a store file, or as a store file
// with damaged bytes. Then the menu (when the game has one) and the battle play a few frames on it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "driver/pref_values.h"
#include "engine/core/field_traits.h"
#include "engine/core/world.h"
#include "engine/store/memory_preference_store.h"
#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/hostile_rows.h"
#include "fuzz/hostile_values.h"
#include "game/game.h"
#include "progress/direct_keys.h"
#include "progress/known_keys.h"

namespace fs = std::filesystem;

namespace {

// Past the set-up of the first frames and the delayed calls of the first quarter second.
constexpr int kFramesPerScene = 20;

// Every known key, and a few of the numbered families just past the ones the game shows.
const std::vector<std::string>& keys() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> names;
    for (const progress::KnownKey& key : progress::known_keys()) names.push_back(key.name);
    for (int n : {0, progress::upgradeable_item_count + 1, 100}) {
      names.push_back(progress::upgrade_level_key(n));
      names.push_back(progress::upgrade_price_key(n));
    }
    return names;
  }();
  return all;
}

void set_hostile_values(engine::PreferenceStore& store, fuzz::ByteReader& in) {
  for (const std::string& key : keys()) {
    switch (in.byte() % 4) {
      case 0: break;
      case 1: store.set_int(key, fuzz::hostile_int(in)); break;
      case 2: store.set_float(key, fuzz::hostile_float(in)); break;
      default: store.set_string(key, fuzz::hostile_string(in)); break;
    }
  }
}

void remove_scratch_folder();

// One folder per process, in memory where there is a RAM disk: the store syncs on every commit.
const fs::path& scratch_folder() {
  static const fs::path folder = [] {
    std::error_code ignored;
    fs::path base = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("hb_fuzz_store_" + std::to_string(::getpid()));
  }();
  // Registered after the path is made, so that it runs before the path is destroyed.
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

std::unique_ptr<engine::PreferenceStore> open_store(const fs::path& file) {
  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  fuzz::require(store != nullptr, "a store file could not be opened: " + message);
  return store;
}

// An empty store file as open_sqlite_store makes it, made once and copied for each input.
void lay_empty_store(const fs::path& file) {
  static const std::string empty = [] {
    const fs::path made = fs::path(scratch_folder()).concat("_empty") / "prefs.db";
    fs::remove_all(made.parent_path());
    open_store(made).reset();
    std::string bytes = file_bytes(made);
    fs::remove_all(made.parent_path());
    return bytes;
  }();
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << empty;
}

// Hand-edited values are not damage: the file must open as it is, nothing moved aside.
std::unique_ptr<engine::PreferenceStore> hand_edited_file(fuzz::ByteReader& in) {
  const fs::path file = scratch_folder() / "prefs.db";
  lay_empty_store(file);
  if (!fuzz::write_hostile_rows(file, keys(), in)) return nullptr;
  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  fuzz::require(store && message.empty(), "hand-edited values were taken for damage: " + message);
  return store;
}

void damage(const fs::path& file, fuzz::ByteReader& in) {
  std::string bytes = file_bytes(file);
  int edits = in.byte() % 8;
  for (int i = 0; i < edits && !bytes.empty(); ++i) bytes[in.u32() % bytes.size()] = static_cast<char>(in.byte());
  if (in.byte() % 4 == 0 && !bytes.empty()) bytes.resize(in.u32() % bytes.size());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A damaged file either still opens or is moved aside whole, byte for byte, with a message saying so.
std::unique_ptr<engine::PreferenceStore> damaged_file(fuzz::ByteReader& in) {
  const fs::path file = scratch_folder() / "prefs.db";
  {
    auto store = open_store(file);
    engine::PrefsTransaction one_write(*store);
    set_hostile_values(*store, in);
  }
  damage(file, in);
  const std::string before = file_bytes(file);
  std::string message;
  auto store = engine::open_sqlite_store(file, &message);
  if (message.empty()) {
    fuzz::require(store != nullptr, "a store failed to open without a message");
    return store;
  }
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(scratch_folder())) {
    const std::string name = entry.path().filename().string();
    bool aside = name.starts_with("prefs.db.damaged-") && name.find("-wal") == std::string::npos &&
                 name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos;
    kept = kept || (aside && file_bytes(entry.path()) == before);
  }
  fuzz::require(kept || (!store && file_bytes(file) == before), "a damaged store was not kept: " + message);
  // A fresh store after a move aside holds nothing worth playing.
  return nullptr;
}

std::unique_ptr<engine::PreferenceStore> fuzzed_store(fuzz::ByteReader& in) {
  std::error_code ignored;
  fs::remove_all(scratch_folder(), ignored);
  switch (in.byte() % 3) {
    case 0: {
      auto store = std::make_unique<engine::MemoryPreferenceStore>();
      set_hostile_values(*store, in);
      return store;
    }
    case 1: return hand_edited_file(in);
    default: return damaged_file(in);
  }
}

bool boots(int scene) {
  engine::World world(1);
  try {
    game::boot(world, scene);
  } catch (const engine::DataError&) {
    return false;
  }
  fuzz::step_frames(world, kFramesPerScene);
  return true;
}

// A scene that fails on these values must fail on an empty store too; otherwise the values broke it.
void play(int scene) {
  if (boots(scene)) return;
  auto values = engine::install_prefs(nullptr);
  bool fails_anyway = !boots(scene);
  engine::install_prefs(std::move(values));
  fuzz::require(fails_anyway, "stored values made scene " + std::to_string(scene) + " fail to load");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::prepare_game();
  fuzz::ByteReader in(data, size);
  auto store = fuzzed_store(in);
  if (!store) return 0;
  engine::install_prefs(std::move(store));
  std::error_code ignored;
  if (fs::exists(fs::path(game::asset_dir()) / game::scene_file(game::kMenuScene), ignored)) play(game::kMenuScene);
  play(game::kBattleScene);
  (void)driver::dump_prefs(engine::prefs()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  fuzz::install_empty_store();
  return 0;
}
