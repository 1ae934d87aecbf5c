#pragma once
// A player projectile: an entry of a weapon's pool. Launched and aimed by the weapon, it flies straight
// and on touching an enemy deals its damage in the way of its kind (dynamite, bomb, chaining, piercing
// or plain); at the end of a flight it hides and goes back to its rest position for the next launch.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class ParticleEffect;
}  // namespace engine

namespace combat {

class enemy;

class bullet : public engine::Component {
 public:
  static constexpr float kFlightTime = 5;
  static constexpr float kRestDelay = 0.5f;
  static constexpr float kBombRadius = 1.5f;
  static constexpr float kChainRadius = 10;
  static constexpr float kBlastRadius = 3;
  static constexpr int kBlastTicks = 3;
  static constexpr float kBlastTick = 1;

  int gunnum = 0;
  int lasercount = 0;
  bool bomb = false;
  bool dynamite = false;
  int laserfirst = 0;
  int piercecount = 0;
  int piercefirst = 0;
  float speed = 0;
  float damage = 0;
  engine::Vec3 fpos;
  bool criter = false;
  engine::Ref<engine::ParticleEffect> bombexpl;
  bool dynon = false;

  static void describe(engine::Describe<bullet>& d);

  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;
  void on_disable() override;
  void on_trigger_enter(engine::Collider& other) override;

  void destroytime();
  void off();
  engine::Routine dynoon();

 private:
  // The deck upgrade of its item and the battle's weapon damage bonus.
  void apply_damage_bonus();
  void explode_dynamite();
  void burst_bomb(engine::Collider& touched);
  void chain_from(engine::Collider& touched);
  // A hit of the chaining, piercing and plain kinds: the critical mark goes with it.
  void hit(enemy& target);
  void show_explosion();
  void set_body_shown(bool shown);
  // The direction of flight, turned anew only when the rotation it was turned from changes: a
  // projectile is aimed once and flies straight.
  engine::Vec3 heading();

  engine::Quat heading_rotation_;
  engine::Vec3 heading_ = engine::Vec3::forward();
};

}  // namespace combat
