#pragma once
// The sounds that exist, read from assets/sounds/index.json (written by tools/sfx/make_sounds.py):
// each name with its kind and its file in the same folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundCatalogue {
 public:
  enum class Kind { Effect, Music };
  struct Sound {
    std::string name;
    Kind kind;
    std::string file;  // a plain file name, never a path
  };

  // The index's sounds, or nothing with `*error` naming what is wrong.
  static std::optional<SoundCatalogue> parse(std::string_view index_json, std::string* error);
  static SoundCatalogue of(std::vector<Sound> sounds);

  const Sound* find(std::string_view name) const;
  const std::vector<Sound>& sounds() const { return sounds_; }
  bool empty() const { return sounds_.empty(); }

 private:
  std::vector<Sound> sounds_;  // sorted by name
};

const char* kind_name(SoundCatalogue::Kind kind);

}  // namespace engine
