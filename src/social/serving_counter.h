#pragma once
// A counter of the timed match where customers queue and are served. The customer at the counter
// shows an order of foods on a tray; each tap of a food station lights a matching food, a food the order
// does not ask for empties the tray, and once the order is ready a serve counts the customer for the
// match, sends them off and lets the next step up.
// The player's counter counts for the player; the partner's counter, run by PartnerServing, for the
// partner.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/template.h"

namespace engine {
class Button;
class ParticleEffect;
}  // namespace engine
namespace board {
class combopart;
}  // namespace board

namespace social {

class CountdownTimer;
class MatchCustomer;

class ServingCounter : public engine::Component {
 public:
  engine::Ref<CountdownTimer> timer;
  bool partner = false;  // customers served here count for the partner
  engine::Template customer;
  std::vector<engine::ObjectRef> line;      // where customers wait; the first spot is at the counter
  engine::ObjectRef entrance;               // where a new customer appears
  engine::ObjectRef exit;                   // where a served one walks off to
  std::vector<engine::ObjectRef> stations;  // the food stations by kind; an inactive one is not open yet
  std::vector<std::string> foodnames;       // what a tray slot shows for each kind
  std::vector<engine::Color> foodcolors;
  std::vector<engine::Color> shirts;
  int fewestfoods = 1;
  int mostfoods = 3;
  float walkspeed = 8;
  engine::Ref<engine::Button> servebutton;  // can be pressed while the order at the counter is ready
  engine::Ref<engine::ParticleEffect> cheer;
  engine::Ref<engine::ParticleEffect> spilled;  // bursts when a wrong food empties the tray

  static void describe(engine::Describe<ServingCounter>& d);

  void start() override;
  void update() override;

  // A station's tap: lights the first unlit food of that kind in the order at the counter.
  void food(int kind);
  void serve();

  // The customer at the counter; null while there is none.
  MatchCustomer* front() const;
  bool front_ready() const;
  // The kinds the orders draw from: those whose station is open (every named kind without stations).
  std::vector<int> open_kinds() const;

 private:
  bool match_over() const;
  void spill(board::combopart& order);
  void count_served();
  void move_line_up();
  MatchCustomer* arrive(engine::Vec3 from, int spot);
  void walk(MatchCustomer& who, engine::Vec3 to) const;
  void step_up(MatchCustomer& who);
  void take_order(MatchCustomer& who);
  void show_slot(MatchCustomer& who, int slot, int kind) const;
  void centre_slots(MatchCustomer& who, int used) const;
  void send_off(MatchCustomer& who);
  void refresh_serve_button();
  engine::Vec3 spot_position(int spot) const;

  std::vector<engine::Ref<MatchCustomer>> waiting_;
  std::vector<engine::Ref<MatchCustomer>> leaving_;
};

}  // namespace social
