#pragma once
// The deck screen: four slots that each hold an item, drawn with that item's picture. Slots unlock with
// the player's level, and items at the level whose battles first offer them (from the levels' own data).
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/template.h"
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
  // The level layouts, by level: what each offers tells when an item unlocks.
  std::vector<engine::Template> levels;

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
  // The level whose battles first offer item k; none when no level does.
  std::optional<int> unlock_level(int item) const;
  void write_unlock_levels();
};

}  // namespace meta
