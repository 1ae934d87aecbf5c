#pragma once
// A particle effect: emits simple round particles from its object's world position, in a burst when it
// starts and at a steady rate while it plays. Particles live in world space and fade from the start
// colour and size to the end ones; they are drawn as circles. Seen along its axis, a cone of directions
// barely spreads: a ring sends them out in the plane across the direction, evenly round, and may draw a
// shock ring that grows with each burst.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_enum.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/drawable.h"

namespace engine {

enum class EmitShape { Cone, Ring };

template <>
struct EnumNames<EmitShape> {
  static constexpr std::pair<EmitShape, const char*> kNames[] = {{EmitShape::Cone, "cone"}, {EmitShape::Ring, "ring"}};
};

class ParticleEffect : public Component, public Drawable {
 public:
  // Plays each time its object becomes active.
  bool play_on_awake = false;
  // Emission time in seconds; a looping effect repeats it, bursting again at every repeat.
  float duration = 1;
  bool loop = false;
  int burst = 10;           // particles at the start of each cycle
  float rate = 0;           // particles per second while emitting
  int max_particles = 200;  // at most kParticleLimit
  float lifetime = 1;       // seconds
  float speed_min = 1;
  float speed_max = 2;
  Vec3 direction = Vec3::up();
  float spread = 30;  // degrees either side of the direction; 180 is every way
  // Ring: in the plane across `direction`, evenly spaced round it from a random start; spread unused.
  EmitShape shape = EmitShape::Cone;
  Vec3 gravity{};           // acceleration in world units per second squared
  float start_size = 0.2f;  // diameter in world units
  float end_size = 0.2f;
  Color start_color = Color::white();
  Color end_color{1, 1, 1, 0};
  int draw_layer = 0;
  int draw_order = 0;
  // The shock ring of a burst: it grows to this radius (world units) over a lifetime, thinning and
  // fading out; none at 0.
  float ring_radius = 0;
  float ring_width = 0.1f;
  Color ring_color = Color::white();

  static constexpr int kParticleLimit = 10000;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
  };

  static void describe(Describe<ParticleEffect>& d);

  // Starts emitting from the beginning, bursting again; particles already out stay. Ignored while the
  // object is inactive.
  void play();
  // Stops emitting at once; particles already out fade as usual.
  void stop();
  // Removes every particle.
  void clear() { particles_.clear(); }
  // From play until stop, or until a non-looping effect is over and its last particle has died.
  bool is_playing() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void draw(DrawContext& context) const override;

 private:
  void age_particles(float seconds);
  void emit_for(float seconds);
  void emit(int count);
  Vec3 random_direction();
  // The i-th of `count` directions evenly round the ring, turned by `phase` radians.
  Vec3 ring_direction(int i, int count, float phase) const;
  void draw_ring(DrawContext& context) const;
  bool ring_showing() const { return ring_radius > 0 && ring_age_ < lifetime; }
  void seed_once();

  std::vector<Particle> particles_;
  Random random_;
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float elapsed_ = 0;       // in the current cycle
  double owed_ = 0;         // fraction of a particle carried to the next frame
  float ring_age_ = 1e30f;  // since the last burst
};

}  // namespace engine
