// Prints a libFuzzer dictionary of the words the game's files are made of: the scene and script keys,
// every component type with its fields and operations, the templates in the asset folder and the
// known preference keys. Mutations that splice real names in reach far deeper than random bytes.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/reflection.h"
#include "fuzz/fuzz_support.h"
#include "game/game.h"
#include "progress/known_keys.h"

namespace {

constexpr const char* kFileWords[] = {
    "objects",     "name",     "tag",  "layer",  "active",  "position", "rotation", "scale",      "components",
    "children",    "template", "set",  "type",   "options", "actions",  "scene",    "seed",       "run",
    "advance",     "call",     "arg",  "expect", "press",   "drag",     "from",     "to",         "pointer",
    "down",        "move",     "up",   "prefs.", "@/",      "@./",      "@../",     "@0",         "#",
    "$templates/", "#FF0000",  "true", "false",  "null",    "1e39",     "-1",       "2147483648", "0.5"};

std::string quoted(const std::string& word) {
  std::string out = "\"";
  for (unsigned char c : word) {
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out + "\"";
}

void add_types(std::set<std::string>& words) {
  for (const auto& type : engine::TypeRegistry::global().all()) {
    words.insert(type->name);
    words.insert("#" + type->name);
    for (const auto& field : type->fields) words.insert(field.name);
    for (const auto& op : type->ops) words.insert(op.name);
  }
}

void add_templates(std::set<std::string>& words) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(game::asset_dir()) / "templates";
  for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::end(it);
       it.increment(error)) {
    words.insert("$templates/" + it->path().filename().string());
  }
}

}  // namespace

int main() {
  fuzz::prepare_game();
  std::set<std::string> words(std::begin(kFileWords), std::end(kFileWords));
  add_types(words);
  add_templates(words);
  for (const progress::KnownKey& key : progress::known_keys()) words.insert(key.name);
  for (const std::string& word : words) {
    std::printf("%s\n", quoted(word).c_str());
    std::printf("%s\n", quoted("\"" + word + "\"").c_str());
  }
  return 0;
}
