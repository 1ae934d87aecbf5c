/*
 * Each update works out whether the offer's price is covered and whether it is locked, and redraws
 * parts, lock mark and price only when either answer changed. A piece that stands on a tile is
 * skipped, so nothing here touches its look. The last answers drawn and the label's original
 * colour are kept between frames.
 */
#include "board/offer_look.h"

#include "board/carried.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tags.h"
#include "board/tile.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/ui/text.h"

namespace board {

void OfferLook::describe(engine::Describe<OfferLook>& d) {
  d.field("parts", &OfferLook::parts)
      .field("locked_mark", &OfferLook::locked_mark)
      .field("grey", &OfferLook::grey)
      .field("short_of_coins", &OfferLook::short_of_coins)
      .field("buyable", &OfferLook::buyable);
}

void OfferLook::update() {
  const itemui* piece = this->piece();
  if (!piece || piece->tile) return;
  const board::mover* controller = piece->mover.get();
  const bool locked = piece->no;
  // Without a controller the offer counts as too dear, so it greys.
  const bool affordable = controller && controller->coins() >= price(*piece);
  show(affordable, locked);
}

itemui* OfferLook::piece() {
  if (!piece_) piece_ = get<itemui>();
  return piece_.get();
}

int OfferLook::price(const itemui& piece) const {
  engine::GameObject* holder = object().parent();
  if (holder && holder->tag == board::kGroupTag) return board::group_price(*holder);
  return piece.pricenum;
}

// Only a change is drawn, so that the offer keeps whatever tint other looks gave it meanwhile.
void OfferLook::show(bool affordable, bool locked) {
  // Both remembered answers start empty, which equals neither true nor false, so the first call
  // draws.
  if (shown_affordable_ == affordable && shown_locked_ == locked) return;
  shown_affordable_ = affordable;
  shown_locked_ = locked;
  buyable = affordable && !locked;
  for (const engine::ObjectRef& part : parts) {
    engine::Shape* shape = part ? part->get<engine::Shape>() : nullptr;
    if (shape) shape->set_tint(buyable ? engine::Color::white() : grey);
  }
  if (engine::GameObject* mark = locked_mark.get()) mark->set_active(locked);
  // A locked offer keeps its plain price colour even when the coins fall short.
  colour_price(affordable || locked);
}

void OfferLook::colour_price(bool plain) {
  const itemui* piece = get<itemui>();
  engine::Text* label = piece ? piece->pricetext.get() : nullptr;
  if (!label) return;
  // Taken once, before the first overwrite; read later, it could pick up short_of_coins as the
  // label's own colour.
  if (!price_colour_) price_colour_ = label->color;
  label->color = plain ? *price_colour_ : short_of_coins;
}

}  // namespace board
