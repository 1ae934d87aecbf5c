#include "game/art_checks.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_catalogue.h"
#include "engine/core/data_error.h"
#include "engine/core/quoting.h"
#include "engine/core/world.h"
#include "engine/data/outside_file.h"
#include "engine/draw/shape.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/game.h"

namespace game {

namespace {

constexpr std::size_t kMaxIndexBytes = 1u << 20;

// Lower case letters, digits and '-': an id that cannot lead out of the icon folder.
bool plain_id(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// The ids of assets/icons/index.json, which the icon tool writes beside the files; the browser build
// carries the index alone, its painter the paths.
std::optional<std::set<std::string>> icon_index() {
  std::string error;
  std::optional<std::string> text =
      engine::read_outside_file(asset_dir() + "/icons/index.json", kMaxIndexBytes, &error);
  if (!text) return std::nullopt;
  nlohmann::json index = nlohmann::json::parse(*text, nullptr, false);
  if (!index.is_object() || !index.contains("icons") || !index["icons"].is_object()) return std::nullopt;
  std::set<std::string> ids;
  for (auto it = index["icons"].begin(); it != index["icons"].end(); ++it) ids.insert(it.key());
  return ids;
}

void check_icon(const engine::Component& owner, const char* type, const std::string& id,
                const std::optional<std::set<std::string>>& icons) {
  if (id.empty()) return;
  if (plain_id(id) && (!icons || icons->count(id))) return;
  throw engine::DataError("object " + owner.object().path() + ": " + type + " \"icon\" names no icon " +
                          engine::quote_text(id) + " (the icons are listed in assets/icons/index.json)");
}

std::optional<engine::SoundCatalogue> sound_index() {
  std::string error;
  std::optional<std::string> text =
      engine::read_outside_file(asset_dir() + "/sounds/index.json", kMaxIndexBytes, &error);
  if (!text) return std::nullopt;
  return engine::SoundCatalogue::parse(*text, &error);
}

}  // namespace

void check_named_art(engine::World& world, const std::vector<engine::GameObject*>&) {
  // Without an index nothing holds the names but their form.
  const std::optional<std::set<std::string>> icons = icon_index();
  for (const engine::Shape* shape : world.all_of_type<engine::Shape>()) check_icon(*shape, "Shape", shape->icon, icons);
  for (const engine::Image* image : world.all_of_type<engine::Image>()) check_icon(*image, "Image", image->icon, icons);
  std::optional<engine::SoundCatalogue> sounds;
  for (const engine::Button* button : world.all_of_type<engine::Button>()) {
    if (button->sound.empty()) continue;
    if (!sounds) sounds = sound_index();
    // Assets without a sound index play no sound at all; there is nothing to hold a name against.
    if (!sounds || sounds->empty()) return;
    const engine::SoundCatalogue::Sound* found = sounds->find(button->sound);
    if (found && found->kind == engine::SoundCatalogue::Kind::Effect) continue;
    throw engine::DataError("object " + button->object().path() + ": Button \"sound\" names no sound effect " +
                            engine::quote_text(button->sound) + " (the sounds are listed in assets/sounds/index.json)");
  }
}

}  // namespace game
