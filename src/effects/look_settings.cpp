/*
 * Treats the world's ViewSettings as the live copy of the settings; the component itself holds
 * only label references. Each button reads the live values, alters one and hands the whole set to
 * change(), which writes it to the view, saves it and redraws the labels.
 * bring_in_player_settings() writes stored values to the view by the same route but redraws
 * nothing, so a panel already enabled keeps its old labels until its next show().
 */
#include "effects/look_settings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/view/view_settings.h"

namespace effects {

void LookSettings::describe(engine::Describe<LookSettings>& d) {
  d.field("motiontext", &LookSettings::motiontext)
      .field("hapticstext", &LookSettings::hapticstext)
      .field("textsizetext", &LookSettings::textsizetext)
      .field("colourstext", &LookSettings::colourstext)
      .op("togglemotion", &LookSettings::togglemotion)
      .op("togglehaptics", &LookSettings::togglehaptics)
      .op("togglecolours", &LookSettings::togglecolours)
      .op("largertext", &LookSettings::largertext)
      .op("smallertext", &LookSettings::smallertext);
}

progress::PlayerSettings settings_in_effect(engine::World& world) {
  const engine::ViewSettings& view = world.service<engine::ViewSettings>();
  progress::PlayerSettings settings;
  settings.reduced_motion = view.reduced_motion;
  settings.haptics = view.haptics;
  // The view holds a scale and the settings a whole percentage. Adding 0.5 before the cast rounds
  // to nearest, so a product a hair under 115 gives 115 and not 114.
  settings.text_size = progress::nearest_text_size(static_cast<int>(view.text_scale * 100 + 0.5f));
  settings.colour_safe = view.colour_safe;
  return settings;
}

void put_in_effect(engine::World& world, const progress::PlayerSettings& settings) {
  engine::ViewSettings& view = world.service<engine::ViewSettings>();
  view.reduced_motion = settings.reduced_motion;
  view.haptics = settings.haptics;
  view.text_scale = static_cast<float>(progress::nearest_text_size(settings.text_size)) / 100.0f;
  view.colour_safe = settings.colour_safe;
}

void bring_in_player_settings(engine::World& world) {
  // The view is read before it is written, so the fallbacks are the values set before this call.
  put_in_effect(world, progress::load_player_settings(engine::prefs(), settings_in_effect(world)));
}

namespace {

// The offered size `steps` away from `size`, held within the offered ones.
int stepped_text_size(int size, int steps) {
  const auto first = std::begin(progress::text_sizes), last = std::end(progress::text_sizes);
  // Snapped first, so that find() looks for an offered size and not for a value between two of
  // them.
  const auto at = std::find(first, last, progress::nearest_text_size(size)) - first;
  const auto count = last - first;
  // With four sizes, index 3 and one step up give 4, which the clamp brings back to 3. The type is
  // spelled out because 0 and `count` differ in type and deduction would fail.
  return first[std::clamp<std::ptrdiff_t>(at + steps, 0, count - 1)];
}

}  // namespace

void LookSettings::on_enable() { show(); }

void LookSettings::togglemotion() {
  progress::PlayerSettings settings = settings_in_effect(world());
  settings.reduced_motion = !settings.reduced_motion;
  change(settings);
}

void LookSettings::togglehaptics() {
  progress::PlayerSettings settings = settings_in_effect(world());
  settings.haptics = !settings.haptics;
  change(settings);
}

void LookSettings::togglecolours() {
  progress::PlayerSettings settings = settings_in_effect(world());
  settings.colour_safe = !settings.colour_safe;
  change(settings);
}

void LookSettings::largertext() {
  progress::PlayerSettings settings = settings_in_effect(world());
  settings.text_size = stepped_text_size(settings.text_size, 1);
  change(settings);
}

void LookSettings::smallertext() {
  progress::PlayerSettings settings = settings_in_effect(world());
  settings.text_size = stepped_text_size(settings.text_size, -1);
  change(settings);
}

void LookSettings::change(const progress::PlayerSettings& settings) {
  put_in_effect(world(), settings);
  progress::save_player_settings(engine::prefs(), settings);
  show();
}

void LookSettings::show() {
  // Read back from the view and not taken from the caller, so the size label shows the snapped
  // value that is really in effect.
  const progress::PlayerSettings settings = settings_in_effect(world());
  if (engine::Text* t = motiontext.get()) t->set_text(settings.reduced_motion ? "Motion: reduced" : "Motion: full");
  if (engine::Text* t = hapticstext.get()) t->set_text(settings.haptics ? "Vibration on" : "Vibration off");
  if (engine::Text* t = textsizetext.get()) t->set_text(std::to_string(settings.text_size) + "%");
  if (engine::Text* t = colourstext.get()) t->set_text(settings.colour_safe ? "Colour-safe" : "Colours: usual");
}

}  // namespace effects
