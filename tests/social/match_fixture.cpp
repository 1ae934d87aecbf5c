/*
 * Builds one timed match in a bare world and steps it frame by frame, so a test can set stored
 * values, serve customers and read what the timer did to its display. The constructor puts in a
 * scene loader that only notes the indexes asked for. open_match then creates the objects, wires
 * them to the timer and keeps plain pointers to them, which stay null until it has run.
 * play_to_the_end works on that timer, so it has to come after open_match.
 */
#include "social/match_fixture.h"

#include <string>

#include "engine/anim/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "social/CountdownTimer.h"

using social::CountdownTimer;

namespace social_test {

namespace {

// Inactive from the start, so an active one later shows that the timer switched it on.
engine::GameObject& hidden_child(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = world.create(name, &parent);
  o.set_active(false);
  return o;
}

engine::Text& label(engine::World& world, engine::GameObject& parent, const std::string& name) {
  return world.create(name, &parent).add_component<engine::Text>();
}

}  // namespace

MatchFixture::MatchFixture() {
  // The lambda keeps this, so the fixture must stay where it was built for as long as its world
  // runs.
  world.set_scene_loader([this](engine::World&, int index) { loaded_scenes.push_back(index); });
}

CountdownTimer& MatchFixture::open_match() {
  engine::GameObject& root = world.create("Match");
  CountdownTimer& t = root.add_component<CountdownTimer>();
  levels = &world.create("Levels", &root);
  // Created in index order, so child(i) is the look of level i, from 0 to 16.
  for (int i = 0; i < kLevelLooks; ++i) hidden_child(world, *levels, "Level" + std::to_string(i));
  t.levels = levels;
  clock = &label(world, root, "Clock");
  t.timerText = clock;
  ourname = &label(world, root, "OurName");
  othername = &label(world, root, "OtherName");
  t.playername = ourname;
  t.otherpname = othername;
  share = &world.create("Share", &root).add_component<engine::Slider>();
  share->value = 0;
  t.servecstm = share;
  winpanel = &hidden_child(world, root, "Win");
  losepanel = &hidden_child(world, root, "Lose");
  t.winpanel = winpanel;
  t.losepanel = losepanel;
  finishslider = &world.create("FinishShare", winpanel).add_component<engine::Slider>();
  finishslider->value = 0;
  t.finishslider = finishslider;
  totalserved = &label(world, *winpanel, "Served");
  gems = &label(world, *winpanel, "Gems");
  keys = &label(world, *winpanel, "Keys");
  t.totalserved = totalserved;
  t.gems = gems;
  t.keys = keys;
  ourpicture = &world.create("OurPicture", &root).add_component<engine::Image>();
  otherpicture = &world.create("OtherPicture", &root).add_component<engine::Image>();
  // A glyph that none of the profile pictures has, which tells an untouched image from a replaced
  // one.
  ourpicture->glyph = otherpicture->glyph = "scene";
  t.profileimage = {ourpicture, otherpicture};
  for (const char* glyph : {"P0", "P1", "P2", "P3"}) {
    engine::Image& picture = world.create(glyph, &root).add_component<engine::Image>();
    picture.glyph = glyph;
    t.profs.emplace_back(&picture);
  }
  upgs = &world.create("Upgrades", &root);
  skills = &world.create("Skills", &root);
  mask2 = &hidden_child(world, root, "Mask2");
  mask3 = &hidden_child(world, root, "Mask3");
  tutdrag = &hidden_child(world, root, "DragHint");
  t.upgs = upgs;
  t.skills = skills;
  t.mask2 = mask2;
  t.mask3 = mask3;
  t.tutdrag = tutdrag;
  for (const char* name : {"Laugh", "Wink", "Cheer"}) {
    engine::ParticleEffect& burst = world.create(name, &root).add_component<engine::ParticleEffect>();
    emojis.push_back(&burst);
    t.emojis.emplace_back(&burst);
  }
  timer = &t;
  // Comes after the wiring because the timer's set-up runs in this frame. Values that set-up reads
  // must be in the store before open_match, and the clock loses one frame here.
  world.step();
  return t;
}

void MatchFixture::play_to_the_end(float limit) {
  float played = 0;
  // The limit ends the loop when the clock is held; a running match of 180 s finishes inside the
  // default 200.
  while (!timer->finish && played < limit) {
    world.step();
    played += engine::World::kDefaultFrame;
  }
}

int MatchFixture::stored(const char* key, int fallback) const { return store().get_int(key, fallback); }

}  // namespace social_test
