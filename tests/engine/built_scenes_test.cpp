// A scene opened again is copied from the one built before: the copy must be the scene as the loader
// would have made it in that world, with its own handles, hooks and checks, its templates shared and
// kept while it needs them, and an edited file must be built again.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/built_scenes.h"
#include "engine/data/scene_checks.h"
#include "engine/data/scene_loader.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

struct Piece : Component {
  int count = 0;
  int woken = 0;  // not a field: set by awake in the world that runs it
  ObjectRef target;
  Ref<Piece> partner;
  Template spawn;
  static void describe(Describe<Piece>& d) {
    d.field("count", &Piece::count)
        .field("target", &Piece::target)
        .field("partner", &Piece::partner)
        .field("spawn", &Piece::spawn);
  }
  void awake() override { ++woken; }
};

const char* const kScene = R"({"objects": [
  {"name": "Battle", "components": [{"type": "Piece", "count": 5, "target": "@./Board/Cell",
                                     "partner": "@./Board#Piece", "spawn": "$templates/pair.json"}],
   "children": [{"name": "Board", "active": false, "components": [{"type": "Piece"}],
                 "children": [{"name": "Cell"}, {"name": "Pair", "template": "$templates/pair.json"}]}]},
  {"name": "Hud", "template": "$templates/pair.json", "set": {"#Piece.count": 9}}]})";

void throw_always(World&, const std::vector<GameObject*>&) { throw DataError("the board is not mutual"); }

class BuiltScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Piece>("Piece");
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    test_support::write_file(dir / "scenes/test.json", kScene);
    test_support::write_file(dir / "templates/pair.json",
                             R"({"name": "Pair", "components": [{"type": "Piece", "count": 2, "target": "@./Right"}],
                                 "children": [{"name": "Right", "components": [{"type": "Piece"}]}]})");
  }
  std::vector<GameObject*> open(World& world) {
    return scenes.load(world, AssetReader(dir.path().string()), "scenes/test.json");
  }

  // Every component in hierarchy order, where it is and its fields as a scene would write them; then
  // where each is in the order they were made, which is the order of their updates.
  static nlohmann::json picture(const World& world) {
    nlohmann::json out = nlohmann::json::array();
    std::vector<Component*> components = world.all_components_in_hierarchy_order();
    for (Component* c : components) {
      nlohmann::json fields;
      for (const FieldInfo& field : c->type()->fields) fields[field.name] = field.read(*c);
      out.push_back({c->object().path(), c->object().active_in_hierarchy(), fields});
    }
    std::sort(components.begin(), components.end(),
              [](Component* a, Component* b) { return a->creation_order() < b->creation_order(); });
    for (Component* c : components) out.push_back(c->object().path());
    return out;
  }

  test_support::TempDir dir;
  TypeRegistry types;
  BuiltScenes scenes{types};
};

TEST_F(BuiltScenesTest, ACopyIsTheSceneTheLoaderWouldHaveMade) {
  World loaded{1, types};
  SceneLoader(loaded, AssetReader(dir.path().string())).load_scene("scenes/test.json");
  World first{1, types}, copied{1, types};
  open(first);
  std::vector<GameObject*> roots = open(copied);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[1]->name, "Hud");
  EXPECT_EQ(picture(copied), picture(loaded));
}

TEST_F(BuiltScenesTest, ACopysHandlesAreItsOwnAndItsTemplatesLastAsLongAsIt) {
  World first{1, types}, second{1, types};
  open(first);
  open(second);
  Piece* battle = second.find_path("/Battle")->get<Piece>();
  EXPECT_EQ(battle->target.get(), second.find_path("/Battle/Board/Cell"));
  EXPECT_EQ(battle->partner.get(), second.find_path("/Battle/Board")->get<Piece>());
  EXPECT_EQ(second.find_path("/Hud")->get<Piece>()->target.get(), second.find_path("/Hud/Right"));
  ASSERT_TRUE(battle->spawn);
  EXPECT_EQ(battle->spawn.get(), first.find_path("/Battle")->get<Piece>()->spawn.get()) << "one template for both";

  scenes.clear();  // the built scene now lives on in the worlds that copied it
  GameObject* spawned = second.instantiate(battle->spawn, {}, Quat::identity(), nullptr);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(&spawned->world(), &second);
  EXPECT_EQ(spawned->get<Piece>()->target.get(), spawned->child(0)) << "an instance's handles point into it";
  EXPECT_EQ(spawned->get<Piece>()->count, 2);
  EXPECT_EQ(battle->woken, 1) << "the copy's hooks ran in its own world";
  EXPECT_EQ(second.find_path("/Battle/Board")->get<Piece>()->woken, 0) << "an inactive object stays asleep";
}

TEST_F(BuiltScenesTest, AnEditedFileIsBuiltAgain) {
  World first{1, types};
  open(first);
  test_support::write_file(dir / "templates/pair.json",
                           R"({"name": "Pair", "components": [{"type": "Piece", "count": 3}]})");
  World second{1, types};
  open(second);
  EXPECT_EQ(second.find_path("/Battle/Board/Pair")->get<Piece>()->count, 3);
  EXPECT_EQ(second.find_path("/Hud")->get<Piece>()->count, 9);
}

TEST_F(BuiltScenesTest, EachWorldsChecksJudgeItsCopy) {
  World unchecked{1, types};
  open(unchecked);
  World checked{1, types};
  checked.service<SceneChecks>().add(throw_always);
  try {
    open(checked);
    FAIL() << "the check did not run";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "scenes/test.json: the board is not mutual");
  }
  EXPECT_TRUE(checked.roots().empty()) << "nothing of the failed copy stays";
}

}  // namespace
