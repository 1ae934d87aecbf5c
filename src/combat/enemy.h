#pragma once
// One unit of a wave: it enters at speed, walks to the base and strikes it, by hand or with enemy
// projectiles, takes the player's hits with a hp bar, damage numbers and a knock-back, and at death pays
// a coin, sends a coin icon, counts a kill for the upgrade cards and leaves the wave parent at once.
#include <string>
#include <vector>

#include "combat/combat_host.h"
#include "engine/core/component.h"
#include "engine/core/interface_ref.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"

namespace engine {
class Collider;
class ParticleEffect;
class PathAgent;
class RigAnimation;
class Slider;
class Text;
}  // namespace engine

namespace combat {

class upgradecards;

class enemy : public engine::Component {
 public:
  static constexpr float kWalkBehind = 30;  // the walk destination, straight behind the spawn facing
  static constexpr float kEntrySpeed = 8;
  static constexpr float kEntryTime = 0.65f;
  static constexpr float kRemoveDelay = 2;   // from death to removal
  static constexpr float kHeavyHealth = 10;  // above this full health a hit pushes less
  static constexpr float kHeavyKick = 0.05f;
  static constexpr float kLightKick = 0.45f;
  static constexpr float kKickSpeed = 10;
  static constexpr float kKickReach = 0.25f;  // a knock-back ends this close to its point
  static constexpr float kBarSpeed = 2;       // hp bar, in whole bars per second
  static constexpr float kHandHit = 1.0f;
  static constexpr float kProjectileHit = 0.35f;

  std::vector<engine::ObjectRef> bodies;
  engine::Ref<engine::PathAgent> agent;
  engine::Ref<engine::RigAnimation> skelanim;
  engine::Ref<engine::Slider> hpslider;
  std::vector<engine::Ref<engine::Text>> dmgtxts;
  engine::ObjectRef crit;
  bool criton = false;
  engine::Ref<engine::ParticleEffect> glow;
  engine::Ref<engine::ParticleEffect> hitp;
  float hp = 0;
  float speed = 3;
  float fhp = 0;
  bool dead = false;
  int dmgtxtnum = 0;
  engine::InterfaceRef<combat::CombatHost> starter;
  engine::Vec3 target;
  bool once = false;
  bool once1 = false;
  float attackinter = 0.4f;
  bool fly = false;
  engine::Template projectile;

  static void describe(engine::Describe<enemy>& d);
  // The enemy on `object`, or null: a projectile's every contact asks, so the registered type is
  // looked for before any cast.
  static enemy* on(engine::GameObject& object);

  void start() override;
  void on_disable() override;
  void on_trigger_enter(engine::Collider& other) override;

  void adddamage(float damage);
  void normalspeed();
  void destr();
  void basehiton();

  engine::Routine kick(engine::Vec3 point);
  engine::Routine slowh();
  engine::Routine dmgbase();

 private:
  combat::CombatHost* host() const;
  upgradecards* cards() const;
  void show_damage_number(float damage);
  void die();
  void strike();

  bool bar_moving_ = false;  // the hp bar follower is running
};

}  // namespace combat
