#include "combat/shootitem.h"

#include "board/itemui.h"
#include "engine/ui/image.h"
#include "engine/core/world.h"

void shootitem::describe(engine::Describe<shootitem>& d) {
  d.field("shotgun", &shootitem::shotgun)
      .field("shootimage", &shootitem::shootimage)
      .field("imagespeed", &shootitem::imagespeed)
      .field("bullet", &shootitem::bullet)
      .field("bulletnum", &shootitem::bulletnum)
      .field("shooting", &shootitem::shooting)
      .field("itemui", &shootitem::itemui)
      .field("multichance", &shootitem::multichance)
      .field("critchance", &shootitem::critchance)
      .field("itemnum", &shootitem::itemnum)
      .field("itemlevel", &shootitem::itemlevel)
      .field("fightoff", &shootitem::fightoff)
      .field("dmglevelup_calls", &shootitem::dmglevelup_calls)
      .op("startshootimage", &shootitem::startshootimage)
      .op("shootoff", &shootitem::shootoff)
      .op("dmglevelup", &shootitem::dmglevelup);
}

void shootitem::start() { itemui = in_parents<::itemui>(); }

void shootitem::startshootimage() {
  if (!fightoff) shooting = true;
}

void shootitem::shootoff() {
  fightoff = true;
  shooting = false;
}

void shootitem::dmglevelup() { ++dmglevelup_calls; }

void shootitem::level_up() {
  ++itemlevel;
  dmglevelup();
}
