#include "battle/golden_core.h"

#include "board/itemui.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"

namespace battle {

namespace {

constexpr engine::Color kGold{1.0f, 0.80f, 0.18f, 1};
constexpr engine::Color kGoldRim{0.55f, 0.38f, 0.0f, 1};
constexpr engine::Color kGoldShade{0.62f, 0.45f, 0.05f, 1};

engine::Shape* shape_of(board::itemui& core, int child) {
  engine::GameObject* part = core.object().child(child);
  return part ? part->get<engine::Shape>() : nullptr;
}

}  // namespace

// The body is the piece's first child and the rotor its second, as the battle scene lays them out.
void gild_core_piece(board::itemui& core) {
  if (engine::Shape* body = shape_of(core, 0)) {
    body->fill = kGold;
    body->outline = kGoldRim;
    body->gradient = true;
  }
  if (engine::Shape* rotor = shape_of(core, 1)) rotor->fill = kGoldShade;
}

}  // namespace battle
