/*
 * Tints a piece's parts and toggles its unplugged mark by whether the network reaches it.
 * show_power computes the reached set once from the core, then gives each board piece its answer
 * through show_powered. It reads the links as they are at the call, so it has to run again after
 * the board changes.
 */
#include "board/power_look.h"

#include <algorithm>

#include "board/itemui.h"
#include "board/power_reach.h"
#include "board/tile.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"

namespace board {

void PowerLook::describe(engine::Describe<PowerLook>& d) {
  d.field("parts", &PowerLook::parts)
      .field("unplugged", &PowerLook::unplugged)
      .field("lit", &PowerLook::lit)
      .field("dim", &PowerLook::dim)
      .field("powered", &PowerLook::powered);
}

void PowerLook::show_powered(bool on) {
  powered = on;
  tint_parts(on ? lit : dim);
  if (engine::GameObject* mark = unplugged.get()) mark->set_active(!on);
}

void PowerLook::show_plain() {
  // Hides the mark and sets powered, but also tints the parts with lit, so the white tint has to
  // follow it.
  show_powered(true);
  tint_parts(engine::Color::white());
}

void PowerLook::tint_parts(engine::Color tint) {
  for (const engine::ObjectRef& part : parts) {
    engine::Shape* shape = part ? part->get<engine::Shape>() : nullptr;
    if (shape) shape->set_tint(tint);
  }
}

void show_power(itemui& core) {
  engine::GameObject* board = core.object().parent();
  if (!board) return;
  const std::vector<itemui*> reached = reached_pieces(core);
  for (itemui* piece : board->all_in_children<itemui>()) {
    PowerLook* look = piece->get<PowerLook>();
    if (!look) continue;
    // Offers are left to their own look, which greys what cannot be bought.
    const bool on_board = piece->tile && piece->tile->occupant() == piece;
    if (on_board) look->show_powered(std::find(reached.begin(), reached.end(), piece) != reached.end());
  }
}

}  // namespace board
