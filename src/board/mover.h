#pragma once
// The drag-and-drop controller: picks up a piece or a whole group when the pointer goes down on it,
// carries it under the pointer, hints at merges, and on release places, merges or returns it.
#include <optional>

#include "board/build_host.h"
#include "engine/core/component.h"
#include "engine/core/interface_ref.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/physics/physics.h"
#include "progress/level_loader.h"

namespace board {

class itemui;
class PowerLook;
class tile;

class mover : public engine::Component {
 public:
  static constexpr float kCarryLift = 0.7f;  // along the carried object's up direction
  static constexpr float kProbeLift = 1.0f;  // group probes start this far above each member

  progress::LevelLoader levelLoader;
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
  engine::InterfaceRef<board::BuildHost> starter;
  // Shown over the cell that the carried piece or group would land on if let go now.
  engine::ObjectRef landing_marker;

  static void describe(engine::Describe<mover>& d);

  void start() override;
  void update() override;

  void oncard(engine::GameObject& rect);
  engine::Vec3 GetMouseWorldPosition() const;

  // The battle's coins; 0 without a battle controller, so nothing can be bought then.
  int coins() const;
  // What the carried offer costs, as tested at its pick-up; 0 for what already stands on the board.
  int carried_price() const { return carried_price_; }
  // The screen point the carried object is drawn over and its drop is probed at: the pointer raised by
  // offsetY, so that a finger does not hide what it carries.
  engine::Vec2 carry_point() const;
  // The world point under a screen point on the drag plane.
  engine::Vec3 drag_plane_point(engine::Vec2 screen_point) const;

 private:
  void pick_up_group(engine::GameObject& holder);
  void pick_up_piece(itemui& piece);
  void carry();
  void drop();
  void drop_on_cell(engine::GameObject& struck);
  void drop_on_piece(engine::GameObject& struck);
  void show_merge_hint();
  void show_landing();
  // The free, open cell a release would land the carried object on now; null if none.
  tile* landing_cell() const;
  // The marker lights when a release on the free `cell` would link the carried piece to the power
  // network, and dims when it would not.
  void show_landing_power(board::PowerLook& look, const tile& cell) const;
  // Whether the coins still cover the carried offer; warns when they do not.
  bool can_still_pay();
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

  int carried_price_ = 0;
};

}  // namespace board
