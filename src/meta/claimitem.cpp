/*
 * Hands out a level reward when the component starts and shows what the rewards so far have
 * unlocked. Two stored counters drive it: claim, the level at which the next reward is due, and
 * claimon, the number handed out, which is also the index of the next one. checklevel loads both
 * and lets hand_out move them on, then draws the crown and the covers from the new count. The
 * menus' gem and key labels are refreshed after the transaction's block has ended.
 */
#include "meta/claimitem.h"

#include "engine/core/reflection.h"
#include "engine/core/saturating.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "meta/menu.h"
#include "meta/scene_parts.h"
#include "progress/level_rewards.h"
#include "progress/player_level.h"

namespace meta {

namespace {

constexpr int kLockCover = 1;

}  // namespace

void claimitem::describe(engine::Describe<claimitem>& d) {
  d.field("items", &claimitem::items)
      .field("claims", &claimitem::claims)
      .field("amounts", &claimitem::amounts)
      .field("crown", &claimitem::crown)
      .op("checklevel", &claimitem::checklevel);
}

void claimitem::start() { checklevel(); }

// A count below 0 (a damaged store) shows no pop-up and uncovers nothing. The rewards go by the player's
// level, the number the pop-ups and the menu show.
void claimitem::checklevel() {
  const int level = progress::player_level(levelLoader);
  levelLoader.Loadclaim();
  levelLoader.Loadclaim1();
  const int handed_out = levelLoader.claimon;
  // At level 4 with claim 4 and claimon 1, claims[1] is shown and the counters become 6 and 2, so
  // a second call at level 4 gives nothing.
  if (level == levelLoader.claim && handed_out >= 0 && handed_out < static_cast<int>(claims.size())) {
    hand_out(handed_out);
  }
  engine::show(crown, progress::has_level_reward(levelLoader.claimon, progress::LevelReward::Kind::CrownFrame));
  engine::GameObject* list = items.get();
  if (!list) return;
  for (int k = 1; k <= levelLoader.claimon && k < list->child_count(); ++k) {
    engine::show(meta::child_of(list->child(k), kLockCover), false);
  }
}

// The counters and the credit change together: a crash in between can neither lose the reward nor
// hand it out twice.
void claimitem::hand_out(int reward) {
  const auto given = progress::level_rewards();
  // A pop-up beyond the known rewards is still shown and counted, but gets no label and no credit.
  const bool known = reward < static_cast<int>(given.size());
  if (known && static_cast<size_t>(reward) < amounts.size()) {
    meta::write(amounts[static_cast<size_t>(reward)], progress::level_reward_text(given[static_cast<size_t>(reward)]));
  }
  engine::show(claims[static_cast<size_t>(reward)], true);
  {
    engine::PrefsTransaction together(engine::prefs());
    levelLoader.claim = engine::saturating_add(levelLoader.claim, kLevelsPerReward);
    levelLoader.Saveclaim();
    levelLoader.claimon = reward + 1;
    levelLoader.Saveclaim1();
    if (known) credit(reward);
  }
  for (menu* main : world().all_of_type<menu>()) {
    main->updgem();
    main->updkey();
  }
}

// Needs a reward index within level_rewards(), which hand_out checks first. The balance is loaded
// again before adding, and kinds other than gems and keys change no balance.
void claimitem::credit(int reward) {
  const progress::LevelReward& given = progress::level_rewards()[static_cast<size_t>(reward)];
  if (given.kind == progress::LevelReward::Kind::Gems) {
    levelLoader.Loadgem();
    levelLoader.gem = engine::saturating_add(levelLoader.gem, given.amount);
    levelLoader.Savegem();
  } else if (given.kind == progress::LevelReward::Kind::Keys) {
    levelLoader.Loadkey();
    levelLoader.key = engine::saturating_add(levelLoader.key, given.amount);
    levelLoader.Savekey();
  }
}

}  // namespace meta
