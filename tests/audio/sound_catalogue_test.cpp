/*
 * Checks SoundCatalogue::parse in two ways: on small JSON texts written in the tests, and on the
 * index file in the assets folder. A good text gives a catalogue whose entries are looked up by
 * name; a bad one gives an empty result and fills the error string. The last test ties the index
 * to the disk in both directions, from the names expected to the index and from the index to the
 * files.
 */
#include "engine/audio/sound_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace {

using engine::SoundCatalogue;

TEST(SoundCatalogue, ReadsNamesKindsAndFiles) {
  std::string error;
  // The text also carries "rate" and "seconds", which none of the checks below read: their
  // presence must not make the parse fail.
  auto catalogue = SoundCatalogue::parse(R"({"rate": 22050, "sounds": {
      "tap": {"file": "tap.ogg", "kind": "effect", "seconds": 0.05},
      "music-menu": {"file": "music-menu.ogg", "kind": "music"}}})",
                                         &error);
  ASSERT_TRUE(catalogue) << error;
  ASSERT_EQ(catalogue->sounds().size(), 2u);
  const SoundCatalogue::Sound* tap = catalogue->find("tap");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->kind, SoundCatalogue::Kind::Effect);
  EXPECT_EQ(tap->file, "tap.ogg");
  EXPECT_EQ(catalogue->find("music-menu")->kind, SoundCatalogue::Kind::Music);
  // An unknown name gives a null pointer, and a near miss such as "tapp" is not matched to "tap".
  EXPECT_EQ(catalogue->find("tapp"), nullptr);
}

TEST(SoundCatalogue, RefusesABadIndexWithAMessageNamingWhat) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The messages are fragments, searched for inside the full error, so the wording around them may
  // change. A missing "kind" must be refused just as an unknown one is; there is no default.
  const Case cases[] = {
      {"{", "not JSON"},
      {"[]", "needs an object \"sounds\""},
      {R"({"sounds": []})", "needs an object \"sounds\""},
      {R"({"sounds": {"tap": "tap.ogg"}})", "sound 'tap': expected an object"},
      {R"({"sounds": {"tap": {"kind": "effect"}}})", "sound 'tap': \"file\" must be a string"},
      {R"({"sounds": {"tap": {"file": "tap.ogg", "kind": "loud"}}})", "\"kind\" must be"},
      {R"({"sounds": {"tap": {"file": "tap.ogg"}}})", "\"kind\" must be"},
      // The file is opened inside the sound folder: nothing may lead out of it.
      {R"({"sounds": {"tap": {"file": "../prefs.db", "kind": "effect"}}})", "without a folder"},
      {R"({"sounds": {"tap": {"file": "/etc/passwd", "kind": "effect"}}})", "without a folder"},
      {R"({"sounds": {"tap": {"file": "sub\\tap.ogg", "kind": "effect"}}})", "without a folder"},
      {R"({"sounds": {"tap": {"file": "", "kind": "effect"}}})", "without a folder"},
      {R"({"sounds": {"": {"file": "a.ogg", "kind": "effect"}}})", "needs a name"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so that a message left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(SoundCatalogue::parse(c.json, &error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
  }
}

// Every sound the tool made is in the game's index, and the index names only files that are there.
TEST(SoundCatalogue, TheCommittedIndexNamesEverySoundTheGamePlays) {
  // The path starts from the test data folder set at build time and steps up to its sibling assets
  // folder, so the working directory does not matter.
  const std::filesystem::path folder = std::filesystem::path(HB_TEST_DATA_DIR) / ".." / "assets" / "sounds";
  std::string error;
  auto catalogue = SoundCatalogue::parse(test_support::read_file(folder / "index.json"), &error);
  ASSERT_TRUE(catalogue) << error;
  // A sound dropped from the index or renamed there fails by name below. One added to the index
  // but not here passes this list, and only its file is checked.
  const char* effects[] = {"shot-blaster", "shot-lancer", "shot-arc",     "shot-scatter", "shot-mortar", "shot-dynamo",
                           "hit",          "crit",        "enemy-death",  "coin",         "purchase",    "place",
                           "merge",        "blocked",     "wave-warning", "victory",      "defeat",      "tap"};
  for (const char* name : effects) {
    const SoundCatalogue::Sound* sound = catalogue->find(name);
    ASSERT_NE(sound, nullptr) << name;
    EXPECT_EQ(sound->kind, SoundCatalogue::Kind::Effect) << name;
  }
  for (const char* name : {"music-battle", "music-menu"}) {
    // The ASSERT stops the test before the next line would follow a null pointer.
    ASSERT_NE(catalogue->find(name), nullptr) << name;
    EXPECT_EQ(catalogue->find(name)->kind, SoundCatalogue::Kind::Music) << name;
  }
  // The other direction: every entry, listed above or not, must point to a regular file in the
  // folder.
  for (const SoundCatalogue::Sound& sound : catalogue->sounds()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / sound.file)) << sound.file;
  }
}

}  // namespace
