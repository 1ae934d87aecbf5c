/*
 * Keeps the item of each deck slot in the preferences and draws the slots from there. At start the
 * lock covers get their unlock text and the slots are drawn. pick and unpick both write through
 * store_slot, but only pick redraws; after unpick the picture stays until checimages runs.
 * checklevel is separate from start: it lifts covers and shows slot frames by the stored level.
 */
#include "meta/deck.h"

#include <algorithm>
#include <string>

#include "board/offer_variants.h"
#include "board/variant_choice.h"
#include "engine/core/reflection.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "meta/scene_parts.h"

namespace meta {

namespace {

constexpr int kLockCover = 1;

// Null for a slot past the list as well as for an empty reference, and callers skip both alike.
// The slot must not be negative.
engine::GameObject* slot_pictures(const std::vector<engine::ObjectRef>& decks, int slot) {
  return slot < static_cast<int>(decks.size()) ? decks[static_cast<size_t>(slot)].get() : nullptr;
}

}  // namespace

void deck::describe(engine::Describe<deck>& d) {
  d.field("decks", &deck::decks)
      .field("items", &deck::items)
      .field("levels", &deck::levels)
      .rule(engine::not_empty("decks", &deck::decks))
      .op("checimages", &deck::checimages)
      .op("pick", &deck::pick)
      .op("unpick", &deck::unpick)
      .op("checklevel", &deck::checklevel);
}

void deck::start() {
  write_unlock_levels();
  checimages();
}

std::optional<int> deck::unlock_level(int item) const {
  std::vector<std::vector<int>> offered;
  for (const engine::Template& level : levels) {
    const engine::GameObject* layout = level.get();
    const board::OfferVariants* offers = layout ? layout->in_children<board::OfferVariants>(true) : nullptr;
    // A level without a layout or offers still adds an empty list, so positions in offered keep
    // matching those in levels.
    offered.push_back(offers ? offers->allowed_variants() : std::vector<int>{});
  }
  return board::first_level_offering(offered, item);
}

// Item 0 is open from the start and has no cover to tell of.
void deck::write_unlock_levels() {
  engine::GameObject* list = items.get();
  // Without level data the covers keep the text they already have.
  if (!list || levels.empty()) return;
  for (int k = 1; k < list->child_count(); ++k) {
    const std::optional<int> level = unlock_level(k);
    meta::write(meta::label_in(meta::child_of(list->child(k), kLockCover)),
                level ? "Unlocks at level " + std::to_string(*level) : std::string("Not offered yet"));
  }
}

std::array<int, deck::kSlots> deck::load_slots() {
  levelLoader.Loaddeck1();
  levelLoader.Loaddeck2();
  levelLoader.Loaddeck3();
  levelLoader.Loaddeck4();
  return {levelLoader.deck1, levelLoader.deck2, levelLoader.deck3, levelLoader.deck4};
}

void deck::store_slot(int slot, int item) {
  switch (slot) {
    case 0:
      levelLoader.Loaddeck1();
      levelLoader.deck1 = item;
      levelLoader.Savedeck1();
      break;
    case 1:
      levelLoader.Loaddeck2();
      levelLoader.deck2 = item;
      levelLoader.Savedeck2();
      break;
    case 2:
      levelLoader.Loaddeck3();
      levelLoader.deck3 = item;
      levelLoader.Savedeck3();
      break;
    case 3:
      levelLoader.Loaddeck4();
      levelLoader.deck4 = item;
      levelLoader.Savedeck4();
      break;
    default: break;
  }
}

void deck::show_frame(int slot, bool shown) {
  if (engine::GameObject* pictures = slot_pictures(decks, slot)) engine::show(pictures->parent(), shown);
}

// A stored item with no picture in its slot (a damaged store) leaves that slot as it is drawn.
void deck::checimages() {
  // Hiding and showing are separate passes: if two slots shared one picture list, a single pass
  // could hide what an earlier slot had just shown. With 6 pictures, stored values from -1 to 5
  // are drawn, while 6 or -2 is skipped.
  const std::array<int, kSlots> slots = load_slots();
  for (int slot = 0; slot < kSlots; ++slot) {
    engine::GameObject* pictures = slot_pictures(decks, slot);
    if (!pictures || slots[slot] >= pictures->child_count() || slots[slot] < kEmpty) continue;
    for (int i = 0; i < pictures->child_count(); ++i) engine::show(pictures->child(i), false);
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    engine::GameObject* pictures = slot_pictures(decks, slot);
    if (!pictures || slots[slot] >= pictures->child_count() || slots[slot] < kEmpty) continue;
    if (slots[slot] < 0) {
      // An empty slot loses its whole frame. Filling it again takes show_frame, since the branch
      // below shows only the picture inside.
      engine::show(pictures->parent(), false);
    } else {
      engine::show(pictures->child(slots[slot]), true);
    }
  }
}

// The first empty slot of the first three takes the item, whether or not the deck holds it already;
// the last slot takes it only when it is empty or the item is new to the deck.
void deck::pick(int i) {
  const std::array<int, kSlots> slots = load_slots();
  const bool in_deck = std::find(slots.begin(), slots.end(), i) != slots.end();
  int slot = -1;
  // Picking 2 with slots {2, -1, -1, 0} gives {2, 2, -1, 0}. With {0, 1, 2, 3}, picking 4 replaces
  // the last slot, while picking 1 stores nothing and only redraws.
  for (int s = 0; s < kSlots - 1 && slot < 0; ++s) {
    if (slots[s] == kEmpty) slot = s;
  }
  if (slot < 0 && (slots[kSlots - 1] == kEmpty || !in_deck)) slot = kSlots - 1;
  if (slot >= 0) {
    show_frame(slot, true);
    store_slot(slot, i);
  }
  checimages();
}

void deck::unpick(int i) {
  // An index outside the four slots is ignored.
  if (i < 0 || i >= kSlots) return;
  store_slot(i, kEmpty);
}

// Without the levels' data an item unlocks at the level of its number.
void deck::checklevel() {
  levelLoader.LoadLevel();
  const int level = levelLoader.level;
  if (engine::GameObject* list = items.get()) {
    for (int k = 1; k < list->child_count(); ++k) {
      // Without level data, level 3 uncovers cards 1 to 3. An item that no level offers keeps its
      // cover.
      const std::optional<int> unlocks = levels.empty() ? std::optional<int>(k) : unlock_level(k);
      if (unlocks && *unlocks <= level) engine::show(meta::child_of(list->child(k), kLockCover), false);
    }
  }
  // Starts at 1, so the first slot's frame is left alone; level 2 shows frames 1 and 2. Empty
  // slots get their frame too, until checimages hides it again.
  for (int k = 1; k < static_cast<int>(decks.size()) && k <= level; ++k) show_frame(k, true);
}

}  // namespace meta
