#pragma once
// The look-and-feel half of the settings panel: reduced motion, haptics, the text size and colour-safe
// colours, each shown
// on its label, in effect at once and kept in the preference store under the settings.* keys.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/ui/text.h"
#include "progress/player_settings.h"

namespace engine {
class World;
}

namespace effects {

class LookSettings : public engine::Component {
 public:
  engine::Ref<engine::Text> motiontext;
  engine::Ref<engine::Text> hapticstext;
  engine::Ref<engine::Text> textsizetext;
  engine::Ref<engine::Text> colourstext;

  static void describe(engine::Describe<LookSettings>& d);

  void on_enable() override;
  void togglemotion();
  void togglehaptics();
  void togglecolours();
  // One offered size up or down; past the largest or the smallest it stays.
  void largertext();
  void smallertext();

 private:
  void change(const progress::PlayerSettings& settings);
  void show();
};

// The settings in effect in `world`.
progress::PlayerSettings settings_in_effect(engine::World& world);
void put_in_effect(engine::World& world, const progress::PlayerSettings& settings);
// Reads the stored settings into `world`; a key not stored keeps what the frontend set there (the
// browser's reduced motion).
void bring_in_player_settings(engine::World& world);

}  // namespace effects
