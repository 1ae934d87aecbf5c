/*
 * Checks the battle's offers against the wave data and throws engine::DataError at the first fault
 * it finds itself. The starters in the world come first: their offered pieces yield the smallest
 * number of priced variants. The wave generators under the given roots are then held against that
 * number, so the second pass cannot run before the first.
 */
#include "battle/offer_check.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "combat/content_checks.h"
#include "engine/core/world.h"

namespace battle {

namespace {

// `within` names the template file for an object of a template, which the scene's file does not hold.
[[noreturn]] void fail(const engine::GameObject& object, const std::string& field, const std::string& what,
                       const std::string& within = "") {
  std::string where = within.empty() ? "" : "template " + within + ", ";
  throw engine::DataError(where + object.path() + " #" + field + ": " + what);
}

void require_some(const engine::GameObject& object, const std::string& field, bool empty, const char* why,
                  const std::string& within = "") {
  if (empty) fail(object, field, std::string("is empty; ") + why, within);
}

std::string file_of(const engine::Template& offer) {
  // A source of "$abc" gives "abc"; one without the leading $ is used as it stands.
  return !offer.source.empty() && offer.source[0] == '$' ? offer.source.substr(1) : offer.source;
}

// The offered pieces' variants; each must be priced. Returns how many variants every one of them has.
int check_offered_pieces(const engine::Template& offer, int variants) {
  const engine::GameObject* root = offer.get();
  // A template that yields no object leaves the count as it came in.
  if (!root) return variants;
  combat::check_weapon_pools(*root);
  for (const board::itemui* piece : root->all_in_children<board::itemui>(true)) {
    const engine::GameObject& where = piece->object();
    const std::string file = file_of(offer);
    require_some(where, "itemui.items", piece->items.empty(), "an offered piece needs at least one variant", file);
    require_some(where, "itemui.itemsprice", piece->itemsprice.empty(), "an offered piece needs a price", file);
    // A variant counts only if it has both an item and a price: 5 items with 3 prices give 3. The
    // smallest count among the pieces wins, so that a variant number below it fits each of them.
    int priced = static_cast<int>(std::min(piece->items.size(), piece->itemsprice.size()));
    variants = std::min(variants, priced);
  }
  return variants;
}

// Each candidate may become the core piece at set-up, so each must be a board piece.
void check_core_pieces(const starter& battle) {
  for (size_t i = 0; i < battle.propels.size(); ++i) {
    const engine::GameObject* candidate = battle.propels[i].get();
    // An empty entry fails as well; the message then gives its index without a path.
    if (candidate && candidate->get<board::itemui>()) continue;
    fail(battle.object(), "starter.propels",
         "entry " + std::to_string(i) + (candidate ? " " + candidate->path() : std::string()) +
             " is not a board piece (no itemui); every candidate core piece must be one");
  }
}

int check_battle(const starter& battle) {
  const engine::GameObject& where = battle.object();
  require_some(where, "starter.genpoints", battle.genpoints.empty(), "the offers need points to stand on");
  require_some(where, "starter.propels", battle.propels.empty(), "the board needs a core piece");
  check_core_pieces(battle);
  require_some(where, "starter.itemp2", battle.itemp2.empty(), "the group offers need at least one template");
  // The largest int means no limit yet, and the count can only fall as it passes from template to
  // template.
  int variants = check_offered_pieces(battle.itemp, std::numeric_limits<int>::max());
  for (const engine::Template& group : battle.itemp2) variants = check_offered_pieces(group, variants);
  return variants;
}

void check_variants(const wavegen& waves, int variants) {
  for (int variant : waves.itemavail) {
    // Variants are numbered from 0: with a count of 3, 0 to 2 pass while -1 and 3 fail.
    if (variant >= 0 && variant < variants) continue;
    fail(waves.object(), "wavegen.itemavail",
         "variant " + std::to_string(variant) + " is not one of the offered pieces' 0 to " +
             std::to_string(variants - 1));
  }
}

}  // namespace

void check_offers(engine::World& world, const std::vector<engine::GameObject*>& roots) {
  int variants = std::numeric_limits<int>::max();
  for (const starter* battle : world.all_of_type<starter>()) variants = std::min(variants, check_battle(*battle));
  // The count is untouched when there is no starter or no template held a piece. The wave data
  // then has nothing to be measured against and is not checked.
  if (variants == std::numeric_limits<int>::max()) return;
  for (const engine::GameObject* root : roots) {
    if (!root) continue;
    for (const wavegen* waves : root->all_in_children<wavegen>(true)) check_variants(*waves, variants);
  }
}

}  // namespace battle
