#pragma once
// The weapon of a board piece. For now it keeps its variant's numbers and the on/off state of its
// fire cycle, and counts the merges that double its damage; the gauge, the projectile pool and the
// firing come later.
#include <vector>

#include "platform/component.h"
#include "platform/reflection.h"

namespace platform {
class Image;
}

class itemui;

class shootitem : public platform::Component {
 public:
  bool shotgun = false;
  platform::Ref<platform::Image> shootimage;
  float imagespeed = 1;
  std::vector<platform::ObjectRef> bullet;
  int bulletnum = 0;
  bool shooting = false;
  platform::Ref<::itemui> itemui;
  float multichance = 0.1f;
  float critchance = 0.1f;
  int itemnum = 0;
  int itemlevel = 1;
  bool fightoff = false;
  int dmglevelup_calls = 0;

  static void describe(platform::Describe<shootitem>& d);

  void start() override;

  void startshootimage();
  void shootoff();
  void dmglevelup();
};
