// Finding the assets as a packaged game does: asked for, beside the program, installed, or the source tree's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/asset_dir.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A scratch tree with a program at bin/hexbastion-sim and asset folders where a case wants them.
class AssetLookup : public ::testing::Test {
 protected:
  // HB_ASSETS takes precedence over the search beside the program, so a value from the developer's
  // shell would decide the results. It is saved and cleared before each test, and TearDown puts it
  // back.
  void SetUp() override {
    fs::create_directories(root / "bin");
    if (const char* env = std::getenv("HB_ASSETS")) saved_env = env;
    unsetenv("HB_ASSETS");
  }
  void TearDown() override {
    if (saved_env) {
      setenv("HB_ASSETS", saved_env->c_str(), 1);
    } else {
      unsetenv("HB_ASSETS");
    }
  }
  // A folder counts as assets when it holds scenes/, so that empty subfolder is enough. The asset
  // folder itself is returned, not scenes/.
  fs::path assets_at(const std::string& relative) {
    fs::create_directories(root / relative / "scenes");
    return root / relative;
  }
  // The program file is never created: the lookup needs its path only to work out the neighbouring
  // folders.
  std::optional<fs::path> find(const std::string& chosen, std::string* error) {
    return driver::find_asset_dir(chosen, root / "bin" / "hexbastion-sim", error);
  }

  test_support::TempDir scratch;
  // Initialised from scratch, so it must stay declared after it.
  const fs::path root = scratch.path();
  std::optional<std::string> saved_env;
};

TEST_F(AssetLookup, TheFirstPlaceWithScenesIsTaken) {
  struct Case {
    const char* name;
    std::vector<std::string> with_scenes;  // folders made, relative to the scratch root
    std::vector<std::string> without;
    std::string expected;  // relative; empty: the source tree's
  };
  const Case cases[] = {
      {"beside the program", {"bin/assets"}, {}, "bin/assets"},
      {"installed", {"share/hexbastion/assets"}, {}, "share/hexbastion/assets"},
      {"beside before installed", {"bin/assets", "share/hexbastion/assets"}, {}, "bin/assets"},
      {"a folder without scenes is passed over",
       {"share/hexbastion/assets"},
       {"bin/assets"},
       "share/hexbastion/assets"},
      {"nothing of its own: the source tree's", {}, {"bin/assets"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scratch tree, so folders left by the previous case must go first or they
    // would be found again.
    fs::remove_all(root / "share");
    fs::remove_all(root / "bin" / "assets");
    for (const std::string& folder : c.with_scenes) assets_at(folder);
    for (const std::string& folder : c.without) fs::create_directories(root / folder);
    std::string error;
    std::optional<fs::path> found = find("", &error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(*found, c.expected.empty() ? fs::path(HB_ASSET_DIR) : root / c.expected);
  }
}

TEST_F(AssetLookup, AFolderAskedForMustHoldTheAssets) {
  // This folder would be found by the ordinary search, so the refusals below prove that a bad
  // request does not fall back to it.
  assets_at("bin/assets");
  fs::path mine = assets_at("mine");
  fs::path other = assets_at("other");
  std::string error;
  EXPECT_EQ(find(mine.string(), &error), mine);

  setenv("HB_ASSETS", other.c_str(), 1);
  EXPECT_EQ(find("", &error), other);
  EXPECT_EQ(find(mine.string(), &error), mine) << "--assets beats HB_ASSETS";

  // Nothing else is tried in place of a folder asked for, though the others have scenes.
  EXPECT_FALSE(find((root / "missing").string(), &error));
  EXPECT_EQ(error, "--assets " + (root / "missing").string() + ": no scenes/ folder there");
  // The bin folder exists, but its scenes/ lies one level deeper in bin/assets, so existing is not
  // enough. The error names the variable instead of the option, showing where the bad path came
  // from.
  setenv("HB_ASSETS", (root / "bin").c_str(), 1);
  EXPECT_FALSE(find("", &error));
  EXPECT_EQ(error, "HB_ASSETS=" + (root / "bin").string() + ": no scenes/ folder there");
}

TEST_F(AssetLookup, WithoutAProgramPathOnlyTheSourceTreeIsLeft) {
  std::string error;
  // An empty program path gives no place to look beside or to derive an installed folder from, and
  // HB_ASSETS was cleared in SetUp.
  std::optional<fs::path> found = driver::find_asset_dir("", fs::path(), &error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(*found, fs::path(HB_ASSET_DIR));
}

}  // namespace
