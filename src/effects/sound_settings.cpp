/*
 * Keeps no levels of its own: the audio service holds the live ones. A button takes a copy of
 * them, alters one value and passes the copy to keep(), which sets it on the service and saves it;
 * show() then redraws the labels from the service.
 */
#include "effects/sound_settings.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/core/reflection.h"
#include "engine/store/preference_store.h"
#include "progress/audio_settings.h"

namespace effects {

void SoundSettings::describe(engine::Describe<SoundSettings>& d) {
  d.field("mastertext", &SoundSettings::mastertext)
      .field("effectstext", &SoundSettings::effectstext)
      .field("musictext", &SoundSettings::musictext)
      .field("mutetext", &SoundSettings::mutetext)
      .op("louder", &SoundSettings::louder)
      .op("softer", &SoundSettings::softer)
      .op("togglemute", &SoundSettings::togglemute);
}

namespace {

// The pointer leads into the caller's struct, so writing through it changes that copy and not the
// service.
float* level_of(engine::AudioLevels& levels, int channel) {
  switch (channel) {
    case 0: return &levels.master;
    case 1: return &levels.effects;
    case 2: return &levels.music;
    default: return nullptr;
  }
}

// Rounded, so that a level stored a hair under 0.7 still reads "70%" and not "69%".
std::string percent(float level) { return std::to_string(static_cast<int>(std::lround(level * 100))) + "%"; }

void keep(const engine::AudioLevels& levels) {
  engine::audio().set_levels(levels);
  // Saves what the service reports after the change, so the store matches what is in effect.
  progress::save_audio_levels(engine::prefs(), engine::audio().levels());
}

}  // namespace

void SoundSettings::on_enable() { show(); }

void SoundSettings::louder(int channel) { change(channel, kStep); }

void SoundSettings::softer(int channel) { change(channel, -kStep); }

void SoundSettings::change(int channel, float by) {
  engine::AudioLevels levels = engine::audio().levels();
  float* level = level_of(levels, channel);
  if (!level) return;
  // Whole steps, so that ten presses down from any level reach silence exactly.
  *level = std::round((*level + by) / kStep) * kStep;
  // A step can leave the range, as 1.0 up to 1.1 or 0 down to -0.1, so the levels are clamped
  // before they are kept.
  keep(engine::clamped(levels));
  show();
}

void SoundSettings::togglemute() {
  engine::AudioLevels levels = engine::audio().levels();
  levels.muted = !levels.muted;
  keep(levels);
  show();
}

void SoundSettings::show() {
  const engine::AudioLevels& levels = engine::audio().levels();
  if (engine::Text* t = mastertext.get()) t->set_text(percent(levels.master));
  if (engine::Text* t = effectstext.get()) t->set_text(percent(levels.effects));
  if (engine::Text* t = musictext.get()) t->set_text(percent(levels.music));
  if (engine::Text* t = mutetext.get()) t->set_text(levels.muted ? "Sound off" : "Sound on");
}

}  // namespace effects
