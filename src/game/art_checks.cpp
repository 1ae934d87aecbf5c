#include "game/art_checks.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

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

void check_icon(const engine::Component& owner, const char* type, const std::string& id) {
  if (id.empty()) return;
  std::error_code ignored;
  const std::filesystem::path file = std::filesystem::path(asset_dir()) / "icons" / (id + ".svg");
  if (plain_id(id) && std::filesystem::is_regular_file(file, ignored)) return;
  throw engine::DataError("object " + owner.object().path() + ": " + type + " \"icon\" names no icon " +
                          engine::quote_text(id) + " (the icons are the files of assets/icons/)");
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
  for (const engine::Shape* shape : world.all_of_type<engine::Shape>()) check_icon(*shape, "Shape", shape->icon);
  for (const engine::Image* image : world.all_of_type<engine::Image>()) check_icon(*image, "Image", image->icon);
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
