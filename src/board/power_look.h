#pragma once
// How a piece shows whether the power network reaches it: unpowered, its parts are drawn dimmed and a
// small unplugged mark shows. The landing marker of a drag wears the same look for the cell under it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace board {

class itemui;

class PowerLook : public engine::Component {
 public:
  // The objects whose shapes dim.
  std::vector<engine::ObjectRef> parts;
  engine::ObjectRef unplugged;
  engine::Color lit = engine::Color::white();  // the parts' tint while powered
  engine::Color dim{0.4f, 0.4f, 0.48f, 1};
  bool powered = true;

  static void describe(engine::Describe<PowerLook>& d);

  void show_powered(bool on);
  // Neither lit nor dimmed: for what the power network has no answer about.
  void show_plain();

 private:
  void tint_parts(engine::Color tint);
};

// Every piece on the board under `core` shows whether the network reaches it now; offers, which stand
// on no cell, keep their look.
void show_power(itemui& core);

}  // namespace board
