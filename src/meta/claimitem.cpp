#include "meta/claimitem.h"

#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "meta/scene_parts.h"

namespace meta {

namespace {

constexpr int kLockCover = 1;

}  // namespace

void claimitem::describe(engine::Describe<claimitem>& d) {
  d.field("items", &claimitem::items).field("claims", &claimitem::claims).op("checklevel", &claimitem::checklevel);
}

void claimitem::start() { checklevel(); }

// A count below 0 (a damaged store) shows no pop-up and uncovers nothing.
void claimitem::checklevel() {
  levelLoader.LoadLevel();
  levelLoader.Loadclaim();
  levelLoader.Loadclaim1();
  const int handed_out = levelLoader.claimon;
  if (levelLoader.level == levelLoader.claim && handed_out >= 0 && handed_out < static_cast<int>(claims.size())) {
    engine::show(claims[static_cast<size_t>(handed_out)], true);
    engine::PrefsTransaction reward(engine::prefs());
    levelLoader.claim = engine::saturating_add(levelLoader.claim, kLevelsPerReward);
    levelLoader.Saveclaim();
    levelLoader.claimon = handed_out + 1;
    levelLoader.Saveclaim1();
  }
  engine::GameObject* list = items.get();
  if (!list) return;
  for (int k = 1; k <= levelLoader.claimon && k < list->child_count(); ++k) {
    engine::show(meta::child_of(list->child(k), kLockCover), false);
  }
}

}  // namespace meta
