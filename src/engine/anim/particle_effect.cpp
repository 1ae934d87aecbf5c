/*
 * Simulates and draws short-lived particles plus one expanding ring. Play resets the timing and
 * emits a burst; each update then ages what is flying, emits by rate while the emitting phase
 * lasts, and drops the playing flag once emission is over and no particle is left. Particles are
 * stored in world space and don't follow the object after birth, whereas the ring is drawn at the
 * object's current position. Randomness comes from the effect's own stream, which is seeded once
 * before first use.
 */
#include "engine/anim/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/view/screen.h"

namespace engine {

void ParticleEffect::describe(Describe<ParticleEffect>& d) {
  d.field("play_on_awake", &ParticleEffect::play_on_awake)
      .field("duration", &ParticleEffect::duration)
      .field("loop", &ParticleEffect::loop)
      .field("burst", &ParticleEffect::burst, from_to(0, kParticleLimit))
      .field("rate", &ParticleEffect::rate, not_negative())
      .field("max_particles", &ParticleEffect::max_particles, from_to(0, kParticleLimit))
      .field("lifetime", &ParticleEffect::lifetime, not_negative())
      .field("speed_min", &ParticleEffect::speed_min)
      .field("speed_max", &ParticleEffect::speed_max)
      .field("direction", &ParticleEffect::direction)
      .field("spread", &ParticleEffect::spread)
      .field("shape", &ParticleEffect::shape)
      .field("gravity", &ParticleEffect::gravity)
      .field("start_size", &ParticleEffect::start_size)
      .field("end_size", &ParticleEffect::end_size)
      .field("start_color", &ParticleEffect::start_color)
      .field("end_color", &ParticleEffect::end_color)
      .field("draw_layer", &ParticleEffect::draw_layer)
      .field("draw_order", &ParticleEffect::draw_order)
      .field("ring_radius", &ParticleEffect::ring_radius)
      .field("ring_width", &ParticleEffect::ring_width)
      .field("ring_color", &ParticleEffect::ring_color);
}

// Seeded from where the world's random stream stands, without taking a draw from it: how many
// particles fly never changes the game.
void ParticleEffect::awake() { seed_once(); }

// Called from both awake and play, so whichever runs first seeds the stream and a later call
// cannot restart it.
void ParticleEffect::seed_once() {
  if (seeded_) return;
  seeded_ = true;
  Random peek = world().random();
  SlotId own = id();
  random_.reseed(peek.next_u64() ^ ((static_cast<uint64_t>(own.index) << 32) | own.generation));
}

void ParticleEffect::on_enable() {
  if (play_on_awake) play();
}

void ParticleEffect::on_disable() {
  stop();
  clear();
  // An age this large clamps to the end of the ring's fade, where its alpha is 0.
  ring_age_ = 1e30f;
}

// Like its updates, a play waits for the object to be active: nothing bursts out of a hidden object.
void ParticleEffect::play() {
  if (!object().active_in_hierarchy()) return;
  seed_once();
  playing_ = true;
  emitting_ = true;
  elapsed_ = 0;
  // Particles from an earlier play are not removed here; they fly on and count towards the cap.
  owed_ = 0;
  ring_age_ = 0;
  emit(burst);
}

// Ends emission only. Particles already in the air keep ageing in update until their lifetime is
// up.
void ParticleEffect::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleEffect::update() {
  if (!emitting_ && particles_.empty() && !ring_showing()) return;
  float seconds = world().delta_time();
  if (seconds <= 0) return;
  ring_age_ += seconds;
  // Ageing comes before emission, so particles born in this update start at age 0 and at their
  // origin.
  age_particles(seconds);
  if (emitting_) emit_for(seconds);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::age_particles(float seconds) {
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes first and the new velocity moves the particle: from rest, gravity of -10
    // over 0.1 s gives -1, then a move of -0.1.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  auto dead = [&](const Particle& p) { return p.age >= lifetime; };
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), dead), particles_.end());
}

void ParticleEffect::emit_for(float seconds) {
  float emitting = seconds;
  elapsed_ += seconds;
  if (!loop && elapsed_ >= duration) {
    // Counts only the part of the step inside the duration: with duration 1, going from 0.95 to
    // 1.05 emits for 0.05 s.
    emitting = std::max(0.0f, seconds - (elapsed_ - duration));
    emitting_ = false;
  }
  // Fractions carry over between frames, so low rates still emit. At a rate of 25 and 60 updates a
  // second, about 0.417 is owed per update; the third reaches 1.25, emits one and keeps 0.25.
  owed_ += static_cast<double>(std::max(rate, 0.0f)) * emitting;
  double whole = std::floor(owed_);
  owed_ -= whole;
  // Capped while still a double, since converting a value too large for int is undefined.
  emit(static_cast<int>(std::min(whole, static_cast<double>(kParticleLimit))));
  // One long step can cross several cycles: with duration 0.5 and elapsed 1.2, two bursts are due
  // and both the new cycle and the ring start at 0.2. A loop with duration 0 never gets here and
  // emits by rate alone.
  if (loop && duration > 0 && elapsed_ >= duration) {
    double cycles = std::floor(elapsed_ / duration);
    elapsed_ = std::fmod(elapsed_, duration);
    ring_age_ = elapsed_;
    emit(static_cast<int>(std::min(cycles * std::max(burst, 0), static_cast<double>(kParticleLimit))));
  }
}

// Unseen, an effect runs its timing and emits nothing: particles are never part of the game.
void ParticleEffect::emit(int count) {
  if (!world().service<Screen>().shown) return;
  int cap = std::min(max_particles, kParticleLimit);
  // Clamped at 0 because max_particles may have been lowered below the number already flying.
  int room = std::max(0, cap - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  if (count <= 0) return;
  Vec3 origin = transform().position();
  // One random turn for the whole ring, so successive bursts don't line up while the spacing
  // within each stays even.
  float phase = shape == EmitShape::Ring ? random_.range(0.0f, 2 * kPi) : 0.0f;
  for (int i = 0; i < count; ++i) {
    float speed = random_.range(speed_min, speed_max);
    Vec3 heading = shape == EmitShape::Ring ? ring_direction(i, count, phase) : random_direction();
    particles_.push_back({origin, heading * speed, 0});
  }
}

// Spaces `count` headings evenly in the plane at right angles to `direction`; four of them lie 90
// degrees apart. A zero direction counts as up.
Vec3 ParticleEffect::ring_direction(int i, int count, float phase) const {
  Vec3 axis = direction.length_squared() > 1e-12f ? direction.normalized() : Vec3::up();
  // The helper must not be near parallel to the axis, or the cross product shrinks towards zero
  // and has no usable direction.
  Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3::up() : Vec3::right();
  Vec3 u = cross(helper, axis).normalized();
  Vec3 v = cross(axis, u);
  float angle = phase + 2 * kPi * float(i) / float(count);
  return u * cosine(angle) + v * sine(angle);
}

// Uniform over the cap of directions within `spread` of `direction`.
Vec3 ParticleEffect::random_direction() {
  Vec3 axis = direction.length_squared() > 1e-12f ? direction.normalized() : Vec3::up();
  float cap = cosine(std::clamp(spread, 0.0f, 180.0f) * kDegToRad);
  // Picking the cosine evenly, not the angle, keeps directions from bunching around the axis, as
  // equal steps of cosine cover equal areas of a sphere. Spread 0 gives 1, straight along the
  // axis; 180 reaches from 1 to -1, the full sphere.
  float cos_theta = 1 - random_.value() * (1 - cap);
  // Rounding can push the difference slightly below 0, which would make the root NaN.
  float sin_theta = std::sqrt(std::max(0.0f, 1 - cos_theta * cos_theta));
  float phi = random_.range(0.0f, 2 * kPi);
  Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3::up() : Vec3::right();
  Vec3 u = cross(helper, axis).normalized();
  Vec3 v = cross(axis, u);
  return axis * cos_theta + (u * cosine(phi) + v * sine(phi)) * sin_theta;
}

void ParticleEffect::draw(DrawContext& context) const {
  if (!object().active_in_hierarchy()) return;
  if (ring_showing()) draw_ring(context);
  float pixels = context.pixels_per_unit();
  for (const Particle& p : particles_) {
    // With no lifetime the division is skipped and the particle takes its end look.
    float t = lifetime > 0 ? clamp01(p.age / lifetime) : 1.0f;
    Color color = lerp(start_color, end_color, t);
    float radius = 0.5f * (start_size + (end_size - start_size) * t) * pixels;
    if (color.a <= 0 || radius <= 0) continue;
    context.list.circle(context.to_screen(p.position), radius, color, draw_layer, draw_order);
  }
}

// It grows fast and slows as it reaches its radius, thinning and fading as it goes.
void ParticleEffect::draw_ring(DrawContext& context) const {
  float t = lifetime > 0 ? clamp01(ring_age_ / lifetime) : 1.0f;
  // Halfway through, the radius is at 0.75 of its full size, while alpha is down to half and the
  // width to 0.75.
  float grown = 1 - (1 - t) * (1 - t);
  float pixels = context.pixels_per_unit();
  Color color = ring_color;
  color.a *= 1 - t;
  float radius = ring_radius * grown * pixels;
  float width = ring_width * (1 - 0.5f * t) * pixels;
  if (color.a <= 0 || radius <= 0 || width <= 0) return;
  context.list.circle_outline(context.to_screen(transform().position()), radius, color, width, draw_layer, draw_order);
}

}  // namespace engine
