/*
 * Checks a particle effect by stepping a world and looking at its particles, its playing state and
 * the commands it draws. The expected numbers rest on a frame lasting a sixtieth of a second, so
 * 30 frames make half a second, and several tests step one frame beyond a boundary to be past it.
 * Most play an effect on the fixture's object; others compare separate worlds to show how
 * particles depend on the random source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/particle_effect.h"
#include "engine/core/world.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"

using namespace engine;

namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  World world{11};
  GameObject& spot = world.create("spot");
  ParticleEffect& effect = spot.add_component<ParticleEffect>();

  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step();
  }
  size_t count() const { return effect.particles().size(); }
};

TEST_F(ParticlesTest, PlayBurstsAndTheEffectEndsWhenItsLastParticleDies) {
  effect.burst = 12;
  effect.duration = 0.5f;
  effect.lifetime = 1;
  EXPECT_FALSE(effect.is_playing());
  effect.play();
  EXPECT_TRUE(effect.is_playing());
  // The burst is out before any step: play emits it itself.
  EXPECT_EQ(count(), 12u);
  frames(45);  // emission is over, the particles are still out
  EXPECT_TRUE(effect.is_playing());
  EXPECT_EQ(count(), 12u);
  // 45 and 16 make 61 frames, one past the lifetime of a second, so the particles from the burst
  // have all died.
  frames(16);
  EXPECT_EQ(count(), 0u);
  EXPECT_FALSE(effect.is_playing());
}

// In a world nothing paints the effect keeps its timing and emits nothing.
TEST_F(ParticlesTest, AnUnseenEffectPlaysWithoutParticles) {
  world.service<Screen>().shown = false;
  effect.burst = 12;
  effect.rate = 60;
  effect.duration = 0.5f;
  effect.play();
  EXPECT_TRUE(effect.is_playing());
  frames(20);
  EXPECT_EQ(count(), 0u);
  EXPECT_TRUE(effect.is_playing());
  frames(15);
  EXPECT_FALSE(effect.is_playing()) << "over with its emission, as no particle is out";
}

TEST_F(ParticlesTest, StopEndsPlayingAtOnceAndLetsParticlesFade) {
  effect.burst = 5;
  // One particle per frame, so a single step after stop would show any further emission.
  effect.rate = 60;
  effect.loop = true;
  effect.play();
  frames(10);
  size_t out = count();
  effect.stop();
  EXPECT_FALSE(effect.is_playing());
  frames(1);
  EXPECT_EQ(count(), out);  // no new ones, none gone yet
  frames(60);
  EXPECT_EQ(count(), 0u);
}

TEST_F(ParticlesTest, RateEmitsSteadilyUpToTheCap) {
  effect.burst = 0;
  effect.rate = 30;
  effect.duration = 1;
  effect.lifetime = 5;
  effect.play();
  EXPECT_EQ(count(), 0u);
  frames(30);
  // 30 a second for half a second gives 15. The other half second would bring 30, but for the cap
  // set next; with a lifetime of 5 none dies meanwhile.
  EXPECT_EQ(count(), 15u);

  effect.max_particles = 20;
  frames(60);
  EXPECT_EQ(count(), 20u);
}

TEST_F(ParticlesTest, ALoopingEffectBurstsEveryCycle) {
  effect.burst = 4;
  effect.duration = 0.5f;
  effect.loop = true;
  effect.lifetime = 10;
  effect.play();
  // Bursts fall at the start and after 30 and 60 frames, so 31 frames hold two of them and 61 hold
  // three.
  frames(31);
  EXPECT_EQ(count(), 8u);
  frames(30);
  EXPECT_EQ(count(), 12u);
  EXPECT_TRUE(effect.is_playing());
}

TEST_F(ParticlesTest, ParticlesLeaveFromTheObjectAndFlyInWorldSpace) {
  spot.transform().set_local_position({2, 0, 3});
  effect.burst = 3;
  // With no spread and one fixed speed a particle flies straight up: 2 units a second for half a
  // second is the height of 1 checked below.
  effect.spread = 0;
  effect.speed_min = effect.speed_max = 2;
  effect.play();
  for (const auto& p : effect.particles()) EXPECT_EQ(p.position, (Vec3{2, 0, 3}));
  spot.transform().set_local_position({-10, 0, 0});  // moving the emitter leaves them where they are
  frames(30);
  for (const auto& p : effect.particles()) {
    EXPECT_NEAR(p.position.x, 2, 1e-4f);
    EXPECT_NEAR(p.position.y, 1, 1e-3f);
  }
}

TEST_F(ParticlesTest, DeactivationClearsAndPlayOnAwakePlaysOnActivation) {
  effect.play();
  spot.set_active(false);
  EXPECT_FALSE(effect.is_playing());
  EXPECT_EQ(count(), 0u);
  effect.play();  // a hidden effect stays quiet
  EXPECT_FALSE(effect.is_playing());
  EXPECT_EQ(count(), 0u);
  effect.play_on_awake = true;
  // The object awoke before the flag was set, so it is activation that plays. The 10 particles are
  // the default burst, as this test sets none.
  spot.set_active(true);
  EXPECT_TRUE(effect.is_playing());
  EXPECT_EQ(count(), 10u);
}

// Returns the particles by value, because the world that owns the effect ends with this call. With
// draw_first one value is taken from the world's random source before the effect exists.
std::vector<ParticleEffect::Particle> run_effect(uint64_t seed, bool draw_first) {
  World world(seed);
  if (draw_first) world.random().value();
  ParticleEffect& e = world.create("spot").add_component<ParticleEffect>();
  e.spread = 90;
  e.rate = 40;
  e.gravity = {0, -9.8f, 0};
  e.play();
  for (int i = 0; i < 20; ++i) world.step();
  return e.particles();
}

bool same(const std::vector<ParticleEffect::Particle>& a, const std::vector<ParticleEffect::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].position == b[i].position) || !(a[i].velocity == b[i].velocity)) return false;
  }
  return true;
}

TEST(Particles, TheSameSeedGivesTheSameParticles) {
  EXPECT_TRUE(same(run_effect(5, false), run_effect(5, false)));
  EXPECT_FALSE(same(run_effect(5, false), run_effect(6, false)));
  // One draw beforehand changes the particles, so they follow the state of the random source and
  // not just the seed. The next test shows that they do so without advancing it.
  EXPECT_FALSE(same(run_effect(5, false), run_effect(5, true)));
}

TEST(Particles, PlayingTakesNoDrawFromTheWorldsRandomSource) {
  World quiet(9), busy(9);
  ParticleEffect& e = busy.create("spot").add_component<ParticleEffect>();
  e.rate = 100;
  e.play();
  for (int i = 0; i < 10; ++i) {
    quiet.step();
    busy.step();
  }
  EXPECT_EQ(quiet.random().next_u64(), busy.random().next_u64());
}

TEST_F(ParticlesTest, ParticlesDrawAsCirclesFadingFromTheStartColour) {
  GameObject& eye = world.create("camera");
  eye.transform().set_local_position({0, 10, 0});
  Camera& camera = eye.add_component<Camera>();
  effect.burst = 2;
  effect.start_size = 0.5f;
  effect.end_size = 0;
  effect.start_color = {1, 0, 0, 1};
  effect.end_color = {0, 0, 1, 0};
  effect.draw_layer = 4;
  effect.play();
  frames(30);  // half their lifetime

  DrawList list;
  DrawContext context{list, world, &camera};
  effect.draw(context);
  ASSERT_EQ(list.commands().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const DrawCommand& c = list.commands()[i];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Circle);
    EXPECT_EQ(c.layer, 4);
    EXPECT_NEAR(c.color.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.color.a, 0.5f, 0.01f);
    // Halfway from 0.5 to 0 the size is 0.25, a diameter, so the radius is 0.125.
    EXPECT_NEAR(c.radius, 0.125f * context.pixels_per_unit(), 0.01f);
    Vec2 expected = context.to_screen(effect.particles()[i].position);
    EXPECT_EQ(c.center, expected);
  }
}

// Seen from above, a ring's particles spread flat and evenly round, and its shock ring grows fast at
// first, thinning and fading out over a lifetime.
TEST_F(ParticlesTest, ARingSpreadsFlatAndEvenlyWithAShockRingThatGrowsAndFades) {
  GameObject& eye = world.create("camera");
  eye.transform().set_local_position({0, 10, 0});
  Camera& camera = eye.add_component<Camera>();
  effect.shape = EmitShape::Ring;
  effect.burst = 8;
  effect.speed_min = effect.speed_max = 2;
  effect.lifetime = 1;
  effect.ring_radius = 1.5f;
  effect.ring_width = 0.2f;
  effect.ring_color = {1, 1, 0, 0.8f};
  effect.draw_layer = 6;
  effect.play();

  ASSERT_EQ(count(), 8u);
  for (size_t i = 0; i < count(); ++i) {
    Vec3 v = effect.particles()[i].velocity;
    EXPECT_NEAR(v.y, 0, 1e-5f) << "flat on the ground";
    EXPECT_NEAR(v.length(), 2, 1e-4f);
    // The remainder wraps the last particle round to the first, closing the circle of eight steps
    // of 45 degrees.
    Vec3 next = effect.particles()[(i + 1) % count()].velocity;
    EXPECT_NEAR(dot(v, next), 2 * 2 * std::cos(kPi / 4), 1e-4f) << "an eighth of a turn apart";
  }

  frames(30);  // half the lifetime
  DrawList list;
  DrawContext context{list, world, &camera};
  effect.draw(context);
  ASSERT_FALSE(list.commands().empty());
  const DrawCommand& ring = list.commands().front();
  float pixels = context.pixels_per_unit();
  EXPECT_EQ(ring.kind, DrawCommand::Kind::CircleOutline);
  EXPECT_EQ(ring.layer, 6);
  // Half the time gives three quarters of the radius, as 1 - (1 - 0.5)^2 does, while alpha has
  // halved from 0.8 to 0.4.
  EXPECT_NEAR(ring.radius, 0.75f * 1.5f * pixels, 0.01f) << "three quarters grown";
  EXPECT_NEAR(ring.thickness, 0.75f * 0.2f * pixels, 0.01f);
  EXPECT_NEAR(ring.color.a, 0.4f, 0.01f);

  frames(31);
  // The list keeps its commands between draws; without this the earlier ring would still be found.
  list.clear();
  effect.draw(context);
  for (const DrawCommand& c : list.commands()) EXPECT_NE(c.kind, DrawCommand::Kind::CircleOutline) << "gone";
}

}  // namespace
