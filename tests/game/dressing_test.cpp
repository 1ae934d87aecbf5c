// The game's depth: the numbers of its shadows and gradients, and that a booted game draws with them.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/dressing.h"
#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"

namespace {

constexpr engine::Color kInk{0x1A / 255.0f, 0x10 / 255.0f, 0x30 / 255.0f, 1};

// Alpha is left out, since each shadow carries its own. The tolerance of 1e-5 is far below one
// step of an 8-bit channel, 1/255 or about 0.004, so even a neighbouring colour fails.
bool is_ink(engine::Color c) {
  return std::abs(c.r - kInk.r) < 1e-5f && std::abs(c.g - kInk.g) < 1e-5f && std::abs(c.b - kInk.b) < 1e-5f;
}

TEST(GameDressing, ThreeDepthsInOneInk) {
  const engine::Dressing style = effects::dressing();
  struct Case {
    engine::ShadowDepth depth;
    float offset, blur, alpha;
  } cases[] = {{engine::ShadowDepth::Low, 4, 8, 0.25f},
               {engine::ShadowDepth::Mid, 6, 14, 0.30f},
               {engine::ShadowDepth::High, 12, 30, 0.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.depth));
    // The scale of 2 and the opacity of 0.5 must act apart: the first doubles offset and blur, the
    // second only thins the ink. Low gives offset 8, blur 16 and alpha 0.125.
    engine::Shadow shadow = style.shadow_of(c.depth, 2, 0.5f);
    EXPECT_FLOAT_EQ(shadow.offset, 2 * c.offset);
    EXPECT_FLOAT_EQ(shadow.blur, 2 * c.blur);
    EXPECT_TRUE(is_ink(shadow.color));
    EXPECT_FLOAT_EQ(shadow.color.a, 0.5f * c.alpha);
  }
  EXPECT_FALSE(style.shadow_of(engine::ShadowDepth::None).casts());

  engine::Shadow under_text = style.text_shadow(3, 1);
  EXPECT_FLOAT_EQ(under_text.offset, 4);
  EXPECT_EQ(under_text.blur, 0);
  EXPECT_TRUE(is_ink(under_text.color));
  EXPECT_FLOAT_EQ(under_text.color.a, 0.35f);
}

TEST(GameDressing, AGradientsTopIsAFifthOrSoTowardWhite) {
  engine::DrawCommand fill;
  fill.color = {0.5f, 0.0f, 1.0f, 1};
  // Each channel goes 22% of its way to 1: 0.5 + 0.22 * 0.5 = 0.61, 0 becomes 0.22, and a full
  // channel stays at 1.
  effects::dressing().dress_fill(fill, true, engine::ShadowDepth::None, 1);
  ASSERT_TRUE(fill.top_color.has_value());
  EXPECT_FLOAT_EQ(fill.top_color->r, 0.61f);
  EXPECT_FLOAT_EQ(fill.top_color->g, 0.22f);
  EXPECT_FLOAT_EQ(fill.top_color->b, 1.0f);
}

TEST(GameDressing, TheBootedBattleDrawsInTheGamesInk) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(3);
  game::boot(world, game::kBattleScene);
  world.advance(0.5f);
  engine::DrawList list;
  world.service<engine::Drawing>().build(list);
  int shadowed = 0;
  for (const engine::DrawCommand& c : list.commands()) {
    // Commands without a shadow are passed over, so the count checked below is what keeps the loop
    // from succeeding on a list that has none.
    if (!c.shadow.casts()) continue;
    ++shadowed;
    EXPECT_TRUE(is_ink(c.shadow.color));
  }
  EXPECT_GT(shadowed, 0) << "the battle's pieces and panels cast shadows";
}

}  // namespace
