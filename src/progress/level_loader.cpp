/*
 * Moves single values between LevelLoader's fields and the preference store. Each Load and Save
 * pair hands a key and its field to a small helper, and the field's type picks the overload and so
 * the kind of value stored. Nothing here ties one field to another, so callers choose which to
 * load and must load a field before changing and saving it. The table at the end pairs the same
 * keys with pointers to members, for code that walks over all of them.
 */
#include "progress/level_loader.h"

#include "engine/store/preference_store.h"
#include "progress/usable_values.h"

namespace progress {

namespace {

// A stored value the game cannot use (another kind, not finite, a base health at or below 0) leaves the
// field as it is, like an absent key.
void load(const char* key, int& field) {
  // What stays on an absent key is the field's present value, not its constructor default: a
  // handle whose gem was changed from 50 to 80 still holds 80 after such a load.
  if (auto value = progress::usable_int(engine::prefs(), key, field)) field = *value;
}

void load(const char* key, float& field) {
  if (auto value = progress::usable_float(engine::prefs(), key, field)) field = *value;
}

void load(const char* key, std::string& field) {
  // The optional is a local copy, so its string can be moved into the field.
  if (auto value = progress::usable_string(engine::prefs(), key, field)) field = std::move(*value);
}

// Saves write whatever the field holds, loaded or not: Savegem on a new handle without Loadgem
// would replace the stored gems with 50. Changing a field's type also changes the kind written,
// and values stored earlier would then count as another kind.
void save(const char* key, int field) { engine::prefs().set_int(key, field); }
void save(const char* key, float field) { engine::prefs().set_float(key, field); }
void save(const char* key, const std::string& field) { engine::prefs().set_string(key, field); }

}  // namespace

// The key is spelled out in the load, the save and the table in fields(); all three must agree, or
// a value is saved under one name and looked for under another.
void LevelLoader::LoadLevel() { load("level", level); }
void LevelLoader::SaveLevel() { save("level", level); }
void LevelLoader::Loadlost() { load("lost", lost); }
void LevelLoader::Savelost() { save("lost", lost); }
void LevelLoader::Loadtut() { load("tut", tut); }
void LevelLoader::Savetut() { save("tut", tut); }
void LevelLoader::Loadtutm() { load("tutmenu", tutmenu); }
void LevelLoader::Savetutm() { save("tutmenu", tutmenu); }
void LevelLoader::Loadhp() { load("hp", hp); }
void LevelLoader::Savehp() { save("hp", hp); }
// player_level() shows this count as the player's level; settle_won advances "level" and leaves
// this one alone.
void LevelLoader::LoadfLevel() { load("flevel", flevel); }
void LevelLoader::SavefLevel() { save("flevel", flevel); }
void LevelLoader::LoadfakeLevel() { load("fakelvl", fakelvl); }
void LevelLoader::SavefakeLevel() { save("fakelvl", fakelvl); }
void LevelLoader::LoadStage() { load("stage", stage); }
void LevelLoader::SaveStage() { save("stage", stage); }
// The method's name is shorter than its key and field, both "fakestage".
void LevelLoader::LoadfStage() { load("fakestage", fakestage); }
void LevelLoader::SavefStage() { save("fakestage", fakestage); }
void LevelLoader::Loadkey() { load("key", key); }
void LevelLoader::Savekey() { save("key", key); }
void LevelLoader::LoadTrophy() { load("trophy", trophy); }
void LevelLoader::SaveTrophy() { save("trophy", trophy); }
// put_at_stake overwrites this amount, so whatever is still pending in it has to be credited
// first.
void LevelLoader::Loadtmpkey() { load("tmpkey", tmpkey); }
void LevelLoader::Savetmpkey() { save("tmpkey", tmpkey); }
void LevelLoader::Loadtmptrophy() { load("tmptrophy", tmptrophy); }
void LevelLoader::Savetmptrophy() { save("tmptrophy", tmptrophy); }
void LevelLoader::Loadtmpgem() { load("tmpgem", tmpgem); }
void LevelLoader::Savetmpgem() { save("tmpgem", tmpgem); }
void LevelLoader::Loadgem() { load("gem", gem); }
void LevelLoader::Savegem() { save("gem", gem); }
void LevelLoader::Loadothersprite() { load("othersprite", othersprite); }
void LevelLoader::Saveothersprite() { save("othersprite", othersprite); }
void LevelLoader::Loadoursprite() { load("oursprite", oursprite); }
void LevelLoader::Saveoursprite() { save("oursprite", oursprite); }
void LevelLoader::Loadplname() { load("playername", playername); }
void LevelLoader::Saveplname() { save("playername", playername); }
void LevelLoader::Loadotherplname() { load("otherplname", otherplname); }
void LevelLoader::Saveotherplname() { save("otherplname", otherplname); }
// The four deck slots are separate keys; read_battle_bonuses takes a negative value as an empty
// slot.
void LevelLoader::Loaddeck1() { load("deck1", deck1); }
void LevelLoader::Savedeck1() { save("deck1", deck1); }
void LevelLoader::Loaddeck2() { load("deck2", deck2); }
void LevelLoader::Savedeck2() { save("deck2", deck2); }
void LevelLoader::Loaddeck3() { load("deck3", deck3); }
void LevelLoader::Savedeck3() { save("deck3", deck3); }
void LevelLoader::Loaddeck4() { load("deck4", deck4); }
void LevelLoader::Savedeck4() { save("deck4", deck4); }
void LevelLoader::Loadgf() { load("gamefinish", gamefinish); }
void LevelLoader::Savegf() { save("gamefinish", gamefinish); }
// Holds how many tree nodes are claimed, counted from the start of the tree's reward table.
void LevelLoader::Loadskillt() { load("skilltree", skilltree); }
void LevelLoader::Saveskillt() { save("skilltree", skilltree); }
void LevelLoader::Loadclaim() { load("claim", claim); }
void LevelLoader::Saveclaim() { save("claim", claim); }
// Uses "claimon", the count of level rewards handed out, which is a different key from "claim"
// above.
void LevelLoader::Loadclaim1() { load("claimon", claimon); }
void LevelLoader::Saveclaim1() { save("claimon", claimon); }

std::span<const LevelLoader::Field> LevelLoader::fields() {
  // known_keys() takes its LevelLoader rows and their order from here, so a new persisted field
  // must be added to be listed. The array is static because the returned span points into it.
  static const Field table[] = {
      {"level", &LevelLoader::level},
      {"flevel", &LevelLoader::flevel},
      {"fakelvl", &LevelLoader::fakelvl},
      {"stage", &LevelLoader::stage},
      {"fakestage", &LevelLoader::fakestage},
      {"lost", &LevelLoader::lost},
      {"playername", &LevelLoader::playername},
      {"otherplname", &LevelLoader::otherplname},
      {"othersprite", &LevelLoader::othersprite},
      {"oursprite", &LevelLoader::oursprite},
      {"key", &LevelLoader::key},
      {"trophy", &LevelLoader::trophy},
      {"tmpkey", &LevelLoader::tmpkey},
      {"tmptrophy", &LevelLoader::tmptrophy},
      {"gem", &LevelLoader::gem},
      {"tmpgem", &LevelLoader::tmpgem},
      {"gamefinish", &LevelLoader::gamefinish},
      {"deck1", &LevelLoader::deck1},
      {"deck2", &LevelLoader::deck2},
      {"deck3", &LevelLoader::deck3},
      {"deck4", &LevelLoader::deck4},
      {"skilltree", &LevelLoader::skilltree},
      {"claim", &LevelLoader::claim},
      {"claimon", &LevelLoader::claimon},
      {"tut", &LevelLoader::tut},
      {"tutmenu", &LevelLoader::tutmenu},
      {"hp", &LevelLoader::hp},
  };
  return table;
}

}  // namespace progress
