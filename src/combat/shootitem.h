#pragma once
// The weapon of a board piece: a charge gauge that fills at the weapon's rate once the attack walk
// reaches the piece, and a pool of projectiles, one launched at the first enemy of the wave each time
// the gauge is full (a second beside it by chance, a fan of three for a shotgun). The projectiles
// carry the damage; the weapon scales it for merges and damage cards.
#include <vector>

#include "board/weapon.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace board {
class itemui;
}  // namespace board

namespace combat {

class bullet;

class shootitem : public engine::Component, public board::Weapon {
 public:
  static constexpr float kShotOffset = 2.5f;  // along world x, either side of the first enemy
  static constexpr float kGaugeResetDelay = 0.1f;
  static constexpr float kSpeedCard = 0.05f;
  static constexpr float kDamageCard = 0.1f;
  static constexpr float kFullTolerance = 1.0001f;

  bool shotgun = false;
  engine::Ref<engine::Image> shootimage;
  float imagespeed = 1;
  std::vector<engine::ObjectRef> bullet;
  int bulletnum = 0;
  bool shooting = false;
  engine::Ref<board::itemui> itemui;
  float multichance = 0.1f;
  float critchance = 0.1f;
  int itemnum = 0;
  int itemlevel = 1;
  bool fightoff = false;

  static void describe(engine::Describe<shootitem>& d);

  void start() override;
  void update() override;

  void startshootimage();
  void shootoff();
  void shootoff1();
  void addspeed();
  void adddmg();
  void dmglevelup();
  void shotgunon();

  int weapon_number() const override { return itemnum; }
  int weapon_level() const override { return itemlevel; }
  void level_up() override;
  void start_firing() override { startshootimage(); }

 private:
  float gauge() const;
  void set_gauge(float fill);
  engine::GameObject* first_enemy() const;
  // The pool entry at `bulletnum`, launched: detached where it stands, unturned, unscaled, shown.
  engine::GameObject* launch();
  static void aim(engine::GameObject* shot, engine::Vec3 point);
  static void mark_critical(engine::GameObject* shot);
  void advance();
  template <class Fn>
  void for_each_projectile(Fn&& fn);

  float fill_ = 0;  // the gauge when no image shows it
};

}  // namespace combat
