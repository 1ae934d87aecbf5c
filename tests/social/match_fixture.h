#pragma once
// A timed match with every label, slider, panel and picture its timer shows, and a store to play on.
#include <vector>

#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"

namespace engine {
class Image;
class ParticleEffect;
class Slider;
class Text;
}  // namespace engine
namespace social {
class CountdownTimer;
}  // namespace social

namespace social_test {

class MatchFixture {
 public:
  static constexpr int kLevelLooks = 17;

  MatchFixture();

  // Builds the match; its set-up runs in the first frame, which this steps.
  social::CountdownTimer& open_match();
  // Frames until the outcome is settled, at most `limit` seconds of them.
  void play_to_the_end(float limit = 200);

  engine::PreferenceStore& store() const { return prefs.store(); }
  int stored(const char* key, int fallback = 0) const;

  engine::World world{7};
  engine::ScopedPreferenceStore prefs;
  std::vector<int> loaded_scenes;

  social::CountdownTimer* timer = nullptr;
  engine::GameObject* levels = nullptr;
  engine::GameObject* winpanel = nullptr;
  engine::GameObject* losepanel = nullptr;
  engine::GameObject* upgs = nullptr;
  engine::GameObject* skills = nullptr;
  engine::GameObject* mask2 = nullptr;
  engine::GameObject* mask3 = nullptr;
  engine::GameObject* tutdrag = nullptr;
  engine::Slider* share = nullptr;
  engine::Slider* finishslider = nullptr;
  engine::Text* clock = nullptr;
  engine::Text* gems = nullptr;
  engine::Text* keys = nullptr;
  engine::Text* totalserved = nullptr;
  engine::Text* ourname = nullptr;
  engine::Text* othername = nullptr;
  engine::Image* ourpicture = nullptr;
  engine::Image* otherpicture = nullptr;
  std::vector<engine::ParticleEffect*> emojis;
};

}  // namespace social_test
