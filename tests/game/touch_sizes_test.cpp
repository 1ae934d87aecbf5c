// Every button and text on the scenes' canvases, shown or waiting to be, at the size a phone needs:
// 44 x 44 CSS pixels to press and 12 to read on a 390 x 844 phone, where a canvas unit is 390 / 720 CSS
// pixels. The browser test measures what a few moments show; this reaches the panels it cannot (cards,
// victory, defeat, pop-ups).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "support/types.h"

namespace {

using engine::GameObject;

// 44 CSS pixels are 81.2 canvas units; 12 are 22.2, and the painters draw whole pixels: 22 units come to
// 12 on a phone of any density.
constexpr float kSmallestControl = 82;
constexpr float kSmallestText = 22;

std::string path_of(const GameObject& object) {
  std::string path;
  for (const GameObject* o = &object; o; o = o->parent()) path = "/" + o->name + path;
  return path;
}

bool on_a_canvas(const GameObject& object) { return object.in_parents<engine::Canvas>() != nullptr; }

// Buttons of a size of their own; a button stretched over its parent (a tap-anywhere mask) is as big as that.
void check_button(const engine::Button& button, std::vector<std::string>& faults) {
  const engine::RectTransform* rect = button.get<engine::RectTransform>();
  if (!rect || !on_a_canvas(button.object()) || !(rect->anchor_min == rect->anchor_max)) return;
  engine::Vec2 size = rect->size_delta;
  if (size.x < kSmallestControl || size.y < kSmallestControl) {
    faults.push_back(path_of(button.object()) + " is " + std::to_string(size.x) + " x " + std::to_string(size.y));
  }
}

void check_text(const engine::Text& text, std::vector<std::string>& faults) {
  if (!on_a_canvas(text.object()) || text.font_size >= kSmallestText) return;
  faults.push_back(path_of(text.object()) + " \"" + text.text + "\" is " + std::to_string(text.font_size));
}

std::vector<std::string> small_parts(int scene) {
  engine::ScopedPreferenceStore store;
  engine::World world;
  engine::prefs().set_int("tut", 4);
  game::boot(world, scene);
  world.advance(0.1f);
  std::vector<std::string> faults;
  for (GameObject* root : world.roots()) {
    for (engine::Button* b : root->all_in_children<engine::Button>(true)) check_button(*b, faults);
    for (engine::Text* t : root->all_in_children<engine::Text>(true)) check_text(*t, faults);
  }
  return faults;
}

TEST(TouchSizes, EveryCanvasButtonAndTextIsBigEnoughForAPhone) {
  test_support::register_types();
  const std::pair<const char*, int> scenes[] = {
      {"menu", game::kMenuScene}, {"battle", game::kBattleScene}, {"match", game::kTimedMatchScene}};
  for (const auto& [name, scene] : scenes) {
    EXPECT_EQ(small_parts(scene), std::vector<std::string>{}) << name;
  }
}

}  // namespace
