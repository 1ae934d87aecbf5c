/*
 * Reads the JSON index into a list of sounds and looks them up by name. parse() checks each entry
 * through read_sound() and hands the result to of(), whose sorting is what find() relies on for
 * its binary search.
 */
#include "engine/audio/sound_catalogue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// The backends open the file inside the sound folder, so a name that could lead out of it is refused.
bool is_plain_file_name(const std::string& file) {
  // Refusing a leading dot rules out "..", and refusing both slashes and the colon rules out
  // folders and drive prefixes.
  return !file.empty() && file[0] != '.' && file.find_first_of("/\\:") == std::string::npos;
}

// Writes through `error` without a check, so the caller must pass a real string; parse() sees to
// that.
std::optional<SoundCatalogue::Sound> read_sound(const std::string& name, const Json& entry, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<SoundCatalogue::Sound> {
    *error = "sound '" + name + "': " + why;
    return std::nullopt;
  };
  if (name.empty()) return fail("a sound needs a name");
  if (!entry.is_object()) return fail("expected an object with \"file\" and \"kind\"");
  auto file = entry.find("file");
  auto kind = entry.find("kind");
  // The type is checked before get<std::string>(), which throws on a value that is not a string.
  if (file == entry.end() || !file->is_string()) return fail("\"file\" must be a string");
  if (!is_plain_file_name(file->get<std::string>())) return fail("\"file\" must be a file name without a folder");
  if (kind == entry.end() || !kind->is_string()) return fail("\"kind\" must be \"effect\" or \"music\"");
  const std::string kind_text = kind->get<std::string>();
  if (kind_text != "effect" && kind_text != "music") return fail("\"kind\" must be \"effect\" or \"music\"");
  auto sound_kind = kind_text == "effect" ? SoundCatalogue::Kind::Effect : SoundCatalogue::Kind::Music;
  return SoundCatalogue::Sound{name, sound_kind, file->get<std::string>()};
}

}  // namespace

std::optional<SoundCatalogue> SoundCatalogue::parse(std::string_view index_json, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  // The false turns exceptions off: malformed text gives a discarded value, tested next.
  Json index = Json::parse(index_json, nullptr, false);
  if (index.is_discarded()) {
    *error = "the sound index is not JSON";
    return std::nullopt;
  }
  // An index that is not an object yields end() too, so one test covers both cases and end() is
  // never dereferenced.
  auto sounds = index.is_object() ? index.find("sounds") : index.end();
  if (sounds == index.end() || !sounds->is_object()) {
    *error = "the sound index needs an object \"sounds\"";
    return std::nullopt;
  }
  std::vector<Sound> read;
  for (const auto& [name, entry] : sounds->items()) {
    auto sound = read_sound(name, entry, error);
    // One bad entry fails the whole index; no partial catalogue is returned.
    if (!sound) return std::nullopt;
    read.push_back(std::move(*sound));
  }
  return of(std::move(read));
}

SoundCatalogue SoundCatalogue::of(std::vector<Sound> sounds) {
  SoundCatalogue catalogue;
  std::sort(sounds.begin(), sounds.end(), [](const Sound& a, const Sound& b) { return a.name < b.name; });
  catalogue.sounds_ = std::move(sounds);
  return catalogue;
}

const SoundCatalogue::Sound* SoundCatalogue::find(std::string_view name) const {
  // Finds the first name not less than the key, which need not be equal: with "a" and "c" held,
  // "b" lands on "c", and the comparison below turns that into null. The pointer returned points
  // into sounds_, so it lasts no longer than that vector's contents.
  auto it = std::lower_bound(sounds_.begin(), sounds_.end(), name,
                             [](const Sound& sound, std::string_view key) { return sound.name < key; });
  return it != sounds_.end() && it->name == name ? &*it : nullptr;
}

const char* kind_name(SoundCatalogue::Kind kind) { return kind == SoundCatalogue::Kind::Effect ? "effect" : "music"; }

}  // namespace engine
