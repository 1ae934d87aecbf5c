// A hit on an enemy reaches the screen: in the frame after it the enemy's hp bar, its damage number and
// the critical marker are in the draw list, and nothing the world draws later covers them; the body
// flashes white for a moment, and a fallen enemy goes up in a puff that leaves nothing behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/starter.h"
#include "combat/enemy.h"
#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "engine/draw/shape.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/view/camera.h"
#include "game/game.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Vec2;

bool polygon_contains(const std::vector<Vec2>& points, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool rect_contains(const engine::ScreenRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Whether the command paints the point over what lies beneath: a fill mostly opaque.
bool covers(const DrawCommand& c, Vec2 p) {
  if (!c.is_fill() || c.color.a < 0.5f) return false;
  if (c.clip.width > 0 && !rect_contains(c.clip, p)) return false;
  switch (c.kind) {
    case DrawCommand::Kind::Circle: return (p - c.center).length() <= c.radius;
    case DrawCommand::Kind::RoundedRect: return rect_contains(c.rect, p);
    case DrawCommand::Kind::Polygon: return c.points.size() >= 3 && polygon_contains(c.points, p);
    default: return false;
  }
}

// The index of the last command painted over `p` at or after `from`, or -1.
int last_cover(const DrawList& list, Vec2 p, size_t from) {
  int found = -1;
  for (size_t i = from; i < list.commands().size(); ++i) {
    if (covers(list.commands()[i], p)) found = int(i);
  }
  return found;
}

std::optional<size_t> text_command(const DrawList& list, const std::string& text) {
  for (size_t i = 0; i < list.commands().size(); ++i) {
    const DrawCommand& c = list.commands()[i];
    if (c.kind == DrawCommand::Kind::Text && c.text == text) return i;
  }
  return std::nullopt;
}

class HitsDrawn : public ::testing::Test {
 protected:
  // A battle past the tutorial, in its first fight, with its first enemy well inside the lane.
  void SetUp() override {
    engine::prefs().set_int("level", 1);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    world.all_of_type<battle::starter>().at(0)->fight();
    for (int frame = 0; frame < 600 && !grunt; ++frame) {
      world.advance(1 / 60.0f);
      if (auto all = world.all_of_type<combat::enemy>(); !all.empty()) grunt = all.front();
    }
    ASSERT_NE(grunt, nullptr) << "the first wave sends an enemy";
    world.advance(0.5f);
  }

  DrawList frame() {
    DrawList list;
    world.service<engine::Drawing>().build(list);
    return list;
  }

  // The fill of the enemy's body as drawn: the layer-4 disc or outline whose middle is nearest to it
  // on screen (its feet stand lower).
  engine::Color body_colour() {
    engine::Vec3 at = engine::Camera::main(world)->world_to_screen(grunt->transform().position());
    DrawList list = frame();
    const DrawCommand* nearest = nullptr;
    float nearest_gap = 0;
    for (const DrawCommand& c : list.commands()) {
      if (c.layer != 4) continue;
      if (c.kind != DrawCommand::Kind::Circle && c.kind != DrawCommand::Kind::Polygon) continue;
      const float gap = (middle_of(c) - Vec2{at.x, at.y}).length();
      if (!nearest || gap < nearest_gap) {
        nearest = &c;
        nearest_gap = gap;
      }
    }
    return nearest ? nearest->color : engine::Color::clear();
  }
  static Vec2 middle_of(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Circle || c.points.empty()) return c.center;
    Vec2 sum{0, 0};
    for (Vec2 p : c.points) sum = sum + p;
    return sum * (1.0f / static_cast<float>(c.points.size()));
  }

  engine::ScopedPreferenceStore prefs;
  engine::World world{3};
  combat::enemy* grunt = nullptr;
};

TEST_F(HitsDrawn, TheBarTheNumberAndTheCriticalMarkerShowOverTheWorld) {
  grunt->criton = true;
  grunt->adddamage(2);
  world.advance(1 / 60.0f);
  DrawList list = frame();

  engine::ScreenRect bar = grunt->hpslider->get<engine::RectTransform>()->screen_rect();
  Vec2 bar_left{bar.x + 1, bar.y + 0.5f * bar.height};  // the filled part starts at the left
  int on_top = last_cover(list, bar_left, 0);
  ASSERT_GE(on_top, 0) << "the bar is drawn";
  const DrawCommand& fill = list.commands()[size_t(on_top)];
  EXPECT_EQ(fill.kind, DrawCommand::Kind::RoundedRect);
  EXPECT_FLOAT_EQ(fill.rect.x, bar.x) << "the bar's fill is what shows at its left end";
  EXPECT_FLOAT_EQ(fill.rect.y, bar.y);

  for (const char* shown : {"20", "CRIT!"}) {
    SCOPED_TRACE(shown);
    std::optional<size_t> label = text_command(list, shown);
    ASSERT_TRUE(label.has_value());
    Vec2 anchor = list.commands()[*label].center;
    EXPECT_EQ(last_cover(list, anchor, *label + 1), -1) << "nothing is painted over it";
  }
}

TEST_F(HitsDrawn, AHitFlashesTheBodyWhiteForAMoment) {
  engine::Color before = body_colour();
  ASSERT_GT(before.a, 0) << "the body is drawn";
  grunt->adddamage(1);
  world.advance(1 / 60.0f);
  engine::Color lit = body_colour();
  for (float channel : {lit.r, lit.g, lit.b}) EXPECT_GT(channel, 0.85f) << "nearly white";
  world.advance(0.2f);
  engine::Color after = body_colour();
  EXPECT_FLOAT_EQ(after.r, before.r);
  EXPECT_FLOAT_EQ(after.g, before.g);
  EXPECT_FLOAT_EQ(after.b, before.b);
}

TEST_F(HitsDrawn, AFallenEnemyGoesUpInAPuffAndLeavesNothingBehind) {
  grunt->adddamage(grunt->hp);
  world.advance(1 / 60.0f);
  engine::GameObject& fallen = grunt->object();
  EXPECT_TRUE(grunt->bodies[1]->active_in_hierarchy()) << "the puff shows where it fell";
  EXPECT_FALSE(fallen.all_in_children<engine::Shape>().empty());

  world.advance(0.6f);
  ASSERT_NE(world.find(fallen.id()), nullptr) << "the enemy is removed 2 s after its death";
  EXPECT_TRUE(fallen.all_in_children<engine::Shape>().empty()) << "no body, no disc";
  for (const engine::ParticleEffect* effect : fallen.all_in_children<engine::ParticleEffect>(true)) {
    EXPECT_TRUE(effect->particles().empty()) << effect->object().name;
  }
}

}  // namespace
