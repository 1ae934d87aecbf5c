// The small effects are set up in scene data under their given names.
#include <gtest/gtest.h>

#include "effects/AudioManager.h"
#include "effects/CutoutMaskUI.h"
#include "effects/OJig.h"
#include "effects/enabledisable.h"
#include "effects/register.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_types.h"
#include "game/component_list.h"

using effects::AudioManager;
using effects::CutoutMaskUI;
using effects::enabledisable;
using effects::OJig;
using effects::register_;

namespace {

TEST(EffectsInSceneData, EveryEffectLoadsByItsGivenName) {
  // The loader finds a component by the type name written in the data, so the engine's types and
  // the game's have to be registered before the scene is read.
  engine::register_engine_types(engine::TypeRegistry::global());
  game::register_game_components(engine::TypeRegistry::global());
  engine::World world{3};
  engine::SceneLoader loader(world, engine::AssetReader("."));
  // The scene is passed as text, and the last argument is the name it goes by. Banner points to
  // another object by its path, "@/Coin", and Veil sets a single material value inside its
  // component.
  loader.load_scene_text(R"({"objects": [
    {"name": "Coin", "components": [{"type": "OJig", "power": 0.5, "scaleJigAmount": [0.2, -0.2, 0.2]},
                                     {"type": "register"}]},
    {"name": "Banner", "components": [{"type": "enabledisable", "once": true, "active": "@/Coin"}]},
    {"name": "Music", "components": [{"type": "AudioManager"}]},
    {"name": "Veil", "components": [{"type": "RectTransform"},
                                     {"type": "CutoutMaskUI", "color": "#00000080", "material": {"_Stencil": 1}}]}
  ]})",
                         "effects.json");
  OJig* jig = world.find_path("/Coin")->get<OJig>();
  // An assertion and not an expectation, because the lines after it use the pointer and a null one
  // would crash the test.
  ASSERT_NE(jig, nullptr);
  EXPECT_FLOAT_EQ(jig->power, 0.5f);
  EXPECT_FLOAT_EQ(jig->scaleJigAmount.y, -0.2f);
  // The data says "register", which is a C++ keyword and can't name a class, hence the underscore
  // in the code.
  EXPECT_NE(world.find_path("/Coin")->get<register_>(), nullptr);
  EXPECT_TRUE(world.find_path("/Banner")->get<enabledisable>()->once);
  EXPECT_NE(world.find_path("/Music")->get<AudioManager>(), nullptr);
  CutoutMaskUI* veil = world.find_path("/Veil")->get<CutoutMaskUI>();
  ASSERT_NE(veil, nullptr);
  // The stencil value comes from the data and must reach the drawn material. The comparison is not
  // in the data, so the not-equal below is the component's own doing.
  EXPECT_EQ(veil->rendering_material().get_int("_Stencil"), 1);
  EXPECT_EQ(veil->rendering_material().get_int(engine::kStencilComparison), engine::kStencilNotEqual);
}

}  // namespace
