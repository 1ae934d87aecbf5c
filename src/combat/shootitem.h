#pragma once
// The weapon of a board piece: its variant's numbers, the on/off state of its fire cycle, and a count of
// the damage doublings its merges asked for.
#include <vector>

#include "board/weapon.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace engine {
class Image;
}

class itemui;

class shootitem : public engine::Component, public board::Weapon {
 public:
  bool shotgun = false;
  engine::Ref<engine::Image> shootimage;
  float imagespeed = 1;
  std::vector<engine::ObjectRef> bullet;
  int bulletnum = 0;
  bool shooting = false;
  engine::Ref<::itemui> itemui;
  float multichance = 0.1f;
  float critchance = 0.1f;
  int itemnum = 0;
  int itemlevel = 1;
  bool fightoff = false;
  int dmglevelup_calls = 0;

  static void describe(engine::Describe<shootitem>& d);

  void start() override;

  void startshootimage();
  void shootoff();
  void dmglevelup();

  int weapon_number() const override { return itemnum; }
  int weapon_level() const override { return itemlevel; }
  void level_up() override;
  void start_firing() override { startshootimage(); }
};
