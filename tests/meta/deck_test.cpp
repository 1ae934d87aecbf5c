// The deck screen: the four slots and their pictures, picking and unpicking items, and what the level
// unlocks.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "meta/deck.h"
#include "support/numbered.h"

using meta::deck;

namespace {

using engine::GameObject;

// Two more than the four slots, so items 4 and 5 are outside a fresh deck of 0 to 3 and can be
// picked as new ones.
constexpr int kItems = 6;
const char* const kSlotKeys[] = {"deck1", "deck2", "deck3", "deck4"};

// Tests fill the store, build the screen and take one world step before calling pick, unpick or
// checimages. slots() reads the stored deck and drawn() the pictures, and the two may differ
// between redraws. prefs is declared before world, so the store outlasts the world on teardown.
class Deck : public ::testing::Test {
 protected:
  // Four slot frames, each with a picture per item; an item list whose cards each have a lock cover.
  deck& build() {
    GameObject& root = world.create("Deck");
    deck& d = root.add_component<deck>();
    for (int slot = 0; slot < 4; ++slot) {
      GameObject& frame = world.create(test_support::numbered("Slot", slot), &root);
      GameObject& pictures = world.create("Pictures", &frame);
      for (int item = 0; item < kItems; ++item) world.create(test_support::numbered("Item", item), &pictures);
      // The deck holds the picture holder, not the frame; the frame is reached as its parent.
      d.decks.emplace_back(&pictures);
    }
    GameObject& list = world.create("Items", &root);
    for (int item = 0; item < kItems; ++item) {
      GameObject& card = world.create(test_support::numbered("Card", item), &list);
      // The picture comes first so that the lock is child 1 of its card, where the level test
      // reads it.
      world.create("Picture", &card);
      world.create("Lock", &card);
    }
    d.items = &list;
    return d;
  }

  std::array<int, 4> slots() const {
    std::array<int, 4> held{};
    // 99 is neither an item nor the empty mark -1, so a key never written cannot pass for either.
    for (int s = 0; s < 4; ++s) held[s] = engine::prefs().get_int(kSlotKeys[s], 99);
    return held;
  }
  void store_slots(std::array<int, 4> held) {
    for (int s = 0; s < 4; ++s) engine::prefs().set_int(kSlotKeys[s], held[s]);
  }
  // The item each slot draws, -1 for a hidden frame, -2 for no picture shown.
  static int drawn(const deck& d, int slot) {
    const GameObject* pictures = d.decks[slot].get();
    if (!pictures->parent()->active_self()) return -1;
    int shown = -2;
    for (int i = 0; i < pictures->child_count(); ++i) {
      // The first active picture sets its index, and a second turns the result into -3, which
      // matches no expected value.
      if (pictures->child(i)->active_self()) shown = shown == -2 ? i : -3;
    }
    return shown;
  }

  engine::ScopedPreferenceStore prefs;
  engine::World world{1};
};

TEST_F(Deck, AFreshStoreShowsItemsZeroToThree) {
  deck& d = build();
  world.step();
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(drawn(d, slot), slot);
}

// For a pick the argument is an item, for an unpick a slot; -1 in a deck is an empty slot.
struct PickCase {
  const char* name;
  std::array<int, 4> before;
  std::vector<std::pair<bool, int>> steps;  // (pick, argument); false unpicks
  std::array<int, 4> after;
};

class Picking : public Deck, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picking, FillsTheFirstEmptySlotAndReplacesTheLastOnlyWithANewItem) {
  const PickCase& c = GetParam();
  store_slots(c.before);
  deck& d = build();
  world.step();
  for (auto [pick, arg] : c.steps) pick ? d.pick(arg) : d.unpick(arg);
  EXPECT_EQ(slots(), c.after);
}

// A pick fills the first empty slot: item 4 turns {-1, 1, -1, 3} into {4, 1, -1, 3}. Only a full
// deck checks for an item already chosen: 2 changes nothing, while 5 overwrites slot 3. With slot
// 1 emptied, item 0 goes in a second time.
INSTANTIATE_TEST_SUITE_P(
    Table, Picking,
    ::testing::Values(PickCase{"new_item_replaces_the_last", {0, 1, 2, 3}, {{true, 5}}, {0, 1, 2, 5}},
                      PickCase{"item_in_a_full_deck_changes_nothing", {0, 1, 2, 3}, {{true, 2}}, {0, 1, 2, 3}},
                      PickCase{"an_item_twice_in_the_deck", {0, 1, 2, 3}, {{false, 1}, {true, 0}}, {0, 0, 2, 3}},
                      PickCase{"slot_seven_does_not_exist", {0, 1, 2, 3}, {{false, 7}, {false, -1}}, {0, 1, 2, 3}},
                      PickCase{"first_empty_slot_first", {-1, 1, -1, 3}, {{true, 4}}, {4, 1, -1, 3}},
                      PickCase{"empty_last_slot_takes_a_chosen_item", {0, 1, 2, -1}, {{true, 1}}, {0, 1, 2, 1}},
                      PickCase{"unpick_every_slot",
                               {0, 1, 2, 3},
                               {{false, 0}, {false, 1}, {false, 2}, {false, 3}},
                               {-1, -1, -1, -1}}),
    [](const auto& test) { return std::string(test.param.name); });

// pick redraws by itself and brings the hidden frame back; unpick only changes the stored deck.
TEST_F(Deck, UnpickKeepsThePictureUntilTheNextRedraw) {
  deck& d = build();
  world.step();
  d.unpick(2);
  EXPECT_EQ(drawn(d, 2), 2);
  d.checimages();
  EXPECT_EQ(drawn(d, 2), -1);
  d.pick(4);
  EXPECT_EQ(drawn(d, 2), 4);
}

TEST_F(Deck, TheLevelUncoversItemsAndShowsSlots) {
  store_slots({0, -1, -1, -1});
  engine::prefs().set_int("level", 2);
  deck& d = build();
  world.step();
  for (int slot = 1; slot < 4; ++slot) EXPECT_EQ(drawn(d, slot), -1);
  // Slots 1 to 3 are empty and hidden so far; at level 2 checklevel shows 1 and 2 even though they
  // hold no item.
  d.checklevel();
  for (int item = 0; item < kItems; ++item) {
    // Every cover is on as built. Level 2 takes off those of items 1 and 2, and item 0's is left
    // on.
    EXPECT_EQ(d.items->child(item)->child(1)->active_self(), item == 0 || item > 2) << item;
  }
  EXPECT_TRUE(d.decks[1]->parent()->active_self());
  EXPECT_TRUE(d.decks[2]->parent()->active_self());
  EXPECT_FALSE(d.decks[3]->parent()->active_self());
}

TEST_F(Deck, AStoredItemWithNoPictureLeavesItsSlotAsDrawn) {
  deck& d = build();
  world.step();
  // Stored after the first draw, so slots 1 and 2 already show items 1 and 2. 17 and -5 are
  // neither items nor the empty mark, so those pictures stay.
  store_slots({0, 17, -5, 3});
  d.checimages();
  EXPECT_EQ(drawn(d, 0), 0);
  EXPECT_EQ(drawn(d, 1), 1);
  EXPECT_EQ(drawn(d, 2), 2);
  EXPECT_EQ(slots(), (std::array<int, 4>{0, 17, -5, 3}));
}

}  // namespace
