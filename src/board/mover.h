#pragma once
// The drag-and-drop controller: picks up a piece or a whole group when the pointer goes down on it,
// carries it under the pointer, hints at merges, and on release places, merges or returns it.
#include <optional>

#include "board/build_host.h"
#include "board/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics.h"
#include "progress/level_loader.h"

class itemui;
class tile;

class mover : public engine::Component {
 public:
  static constexpr float kCarryLift = 0.7f;  // along the carried object's up direction
  static constexpr float kProbeLift = 1.0f;  // group probes start this far above each member

  LevelLoader levelLoader;
  engine::ObjectRef wavepos;
  bool hascard = false;
  engine::Vec3 spos{};
  float offsetY = 20;
  engine::ObjectRef carriedRect;
  bool holdermove = false;
  bool d1 = false;
  bool d2 = false;
  bool d3 = false;
  bool dj1 = false;
  bool dj2 = false;
  bool dj3 = false;
  bool joined = false;
  engine::Ref<itemui> tmpitem;
  engine::Ref<tile> tmpt1;
  engine::Ref<tile> tmpt2;
  engine::Ref<tile> tmpt3;
  board::InterfaceRef<board::BuildHost> starter;

  static void describe(engine::Describe<mover>& d);

  void start() override;
  void update() override;

  void oncard(engine::GameObject& rect);
  engine::Vec3 GetMouseWorldPosition() const;

  // The battle's coins; 0 without a battle controller, so nothing can be bought then.
  int coins() const;

 private:
  void pick_up_group(engine::GameObject& holder);
  void pick_up_piece(itemui& piece);
  void carry();
  void drop();
  void drop_on_cell(engine::GameObject& struck);
  void drop_on_piece(engine::GameObject& struck);
  void show_merge_hint();
  // Where the pointer ray, raised by offsetY, meets the board.
  std::optional<engine::RaycastHit> board_hit() const;
  bool weapons_match(const itemui& target) const;
  void end_carry();

  void place(tile& cell);
  void merge(itemui& target);
  // Group placement (board/group_drop.h).
  void place_group(engine::GameObject& main_hit);
  void send_back();
  void tutorial_after_place();
  void tutorial_after_merge(itemui& target);
  void warn_coins();
};
