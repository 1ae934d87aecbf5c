#pragma once
// The deck screen: four slots that each hold an item, drawn with that item's picture; items and slots
// unlock with the player's level.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace meta {

class deck : public engine::Component {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kEmpty = -1;

  progress::LevelLoader levelLoader;
  // Per slot, the item pictures by item number; the parent of each is the slot frame.
  std::vector<engine::ObjectRef> decks;
  // The item list: child k is the card of item k, whose child 1 is its lock cover.
  engine::ObjectRef items;

  static void describe(engine::Describe<deck>& d);

  void start() override;

  void checimages();
  void pick(int i);
  void unpick(int i);
  void checklevel();

 private:
  std::array<int, kSlots> load_slots();
  void store_slot(int slot, int item);
  void show_frame(int slot, bool shown);
};

}  // namespace meta
