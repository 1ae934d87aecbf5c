#pragma once
// Small fixtures shared by the progress tests: a temporary folder and a scoped preference store.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"

namespace test_support {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hb-progress-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Installs a store for the length of a test and puts the previous one back.
class ScopedPrefs {
 public:
  explicit ScopedPrefs(std::unique_ptr<engine::PreferenceStore> store)
      : store_(store.get()), previous_(engine::install_prefs(std::move(store))) {}
  ScopedPrefs() : ScopedPrefs(std::make_unique<engine::MemoryPreferenceStore>()) {}
  ~ScopedPrefs() { engine::install_prefs(std::move(previous_)); }
  ScopedPrefs(const ScopedPrefs&) = delete;
  ScopedPrefs& operator=(const ScopedPrefs&) = delete;

  engine::PreferenceStore& store() const { return *store_; }

 private:
  engine::PreferenceStore* store_;
  std::unique_ptr<engine::PreferenceStore> previous_;
};

// Prefix followed by the decimal digits of n; GCC 12 at -O3 warns falsely on a literal plus std::to_string(n).
inline std::string numbered(std::string prefix, long long n) {
  prefix += std::to_string(n);
  return prefix;
}

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::vector<std::string> read_lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace test_support
