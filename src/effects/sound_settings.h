#pragma once
// The sound settings panel: three volumes (master, effects, music) stepped up and down by its buttons,
// and mute. Each change is heard at once and kept in the preference store under the audio.* keys.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/ui/text.h"

namespace effects {

class SoundSettings : public engine::Component {
 public:
  // The labels that show each level ("80%") and the mute state.
  engine::Ref<engine::Text> mastertext;
  engine::Ref<engine::Text> effectstext;
  engine::Ref<engine::Text> musictext;
  engine::Ref<engine::Text> mutetext;

  static constexpr float kStep = 0.1f;

  static void describe(engine::Describe<SoundSettings>& d);

  void on_enable() override;
  // `channel`: 0 master, 1 effects, 2 music; any other changes nothing.
  void louder(int channel);
  void softer(int channel);
  void togglemute();

 private:
  void change(int channel, float by);
  void show();
};

}  // namespace effects
