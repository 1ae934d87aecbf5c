#pragma once
// A board piece: the core piece (`propel`) or a piece the player buys, drags, places and merges. It
// carries one weapon variant, a price and up to six connectors (branches), over which the power network
// runs (board/power_network.h).
#include <array>
#include <vector>

#include "board/offer_variants.h"
#include "board/weapon.h"
#include "engine/core/component.h"
#include "engine/core/interface_ref.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_handler.h"
#include "progress/level_loader.h"

namespace engine {
class ParticleEffect;
class Text;
}  // namespace engine

namespace board {

class mover;
class tile;

class itemui : public engine::Component, public engine::PointerDownHandler {
 public:
  static constexpr float kSetupDelay = 0.2f;
  static constexpr float kPriceDelay = 0.2f;
  static constexpr float kRailStep = 0.1f;
  static constexpr float kAttackStep = 1.0f;
  static constexpr float kPopInSpeed = 15.0f;  // scale units per second

  progress::LevelLoader levelLoader;
  engine::Vec3 fullscale = engine::Vec3::one();
  engine::Ref<board::mover> mover;
  engine::InterfaceRef<board::OfferVariants> wavegen;
  engine::Ref<itemui> mainpropel;
  engine::Ref<board::tile> tile;
  bool propel = false;
  bool done = false;
  bool done1 = false;
  std::array<engine::ObjectRef, 6> branches;
  engine::Ref<engine::ParticleEffect> placed;
  engine::Ref<engine::ParticleEffect> joinp;
  std::vector<engine::ObjectRef> items;
  std::vector<int> itemsprice;
  int totalprice = 0;
  engine::Ref<engine::Text> pricetext;
  int pricenum = 0;
  bool no = false;
  std::vector<engine::ObjectRef> levels;

  static void describe(engine::Describe<itemui>& d);

  void start() override;
  void on_pointer_down() override;

  // Set-up and prices.
  void checkall();
  void setprice();
  void setprice1();
  void checkprice();
  engine::Routine scaleup();
  void oncard();

  // The power network (board/power_network.h).
  void donefalse();
  void checkrun();
  void checkrundelay();
  void railoff();
  void checkattack();
  void checkattackdelay();
  void checkbranch();
  void join(itemui& target);

  // The first weapon among the piece's active children; null if it has none.
  board::Weapon* weapon() const;
  // The object that carries the price label and hides while the piece is dragged; null if none.
  engine::GameObject* pricetag() const;
  bool has_branch(int direction) const;
  // The piece linked to this one's cell in a direction: filled, and not the core piece.
  itemui* neighbour(int direction) const;

 private:
  void choose_variant();
  void claim_cell();

  bool hooked_ = false;          // the pointer-down hook exists once set-up has run
  bool attack_pending_ = false;  // the attack walk keeps at most one step waiting per piece
};

}  // namespace board
