/*
 * Loads the sound index from the asset folder and sets up the shared audio service. The two steps
 * are separate: read_sound_catalogue may return nothing, and prepare_audio accepts that and still
 * loads the stored levels.
 */
#include "driver/sound_setup.h"

#include "engine/audio/audio_service.h"
#include "engine/data/outside_file.h"
#include "engine/store/preference_store.h"
#include "game/preference_keys.h"

namespace driver {

namespace {
// The index lists a few dozen sounds; anything much larger is not ours.
constexpr std::size_t kMaxIndexBytes = 1u << 20;
}  // namespace

std::filesystem::path sound_folder(const std::filesystem::path& asset_dir) { return asset_dir / "sounds"; }

std::optional<engine::SoundCatalogue> read_sound_catalogue(const std::filesystem::path& asset_dir, std::string* error) {
  const std::filesystem::path index = sound_folder(asset_dir) / "index.json";
  std::optional<std::string> text = engine::read_outside_file(index.string(), kMaxIndexBytes, error);
  if (!text) return std::nullopt;
  std::string why;
  std::optional<engine::SoundCatalogue> catalogue = engine::SoundCatalogue::parse(*text, &why);
  // The parser sees only text, so the path is put in front of its reason here.
  if (!catalogue && error) *error = index.string() + ": " + why;
  return catalogue;
}

void prepare_audio(const std::optional<engine::SoundCatalogue>& catalogue) {
  engine::AudioService& audio = engine::audio();
  // Without a catalogue the service keeps whichever one it had.
  if (catalogue) audio.set_catalogue(*catalogue);
  audio.set_levels(game::load_audio_levels(engine::prefs()));
}

}  // namespace driver
