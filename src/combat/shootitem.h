#pragma once
// The weapon of a board piece. For now it keeps its variant's numbers and the on/off state of its
// fire cycle, and counts the merges that double its damage; the gauge, the projectile pool and the
// firing come later.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace engine {
class Image;
}

class itemui;

class shootitem : public engine::Component {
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
};
