/*
 * Builds a ranking around the player's trophy count, then presents it over many frames. The
 * made-up counts are drawn and sorted, the player's place is found among them and the rows are
 * filled; a routine then scrolls to the player's row, shows the okay button and flies the marker
 * over. The order matters: the place is worked out from the sorted counts, and the player's row is
 * moved to that place before the scroll target is measured. randomRanks and playerPlaceNumber
 * carry the result from the draw to the rows.
 */
#include "social/LeaderboardController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/picture.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "progress/direct_keys.h"
#include "social/LeaderboardItem.h"
#include "social/multicoop.h"
#include "social/partner_names.h"
#include "social/ranking.h"

namespace social {

namespace {

constexpr const char* kMarkerTrigger = "effect";

void write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->set_text(text);
}

}  // namespace

void LeaderboardController::describe(engine::Describe<LeaderboardController>& d) {
  d.field("scrollRect", &LeaderboardController::scrollRect)
      .field("content", &LeaderboardController::content)
      .field("blankProfile", &LeaderboardController::blankProfile)
      .field("scrollDuration", &LeaderboardController::scrollDuration)
      .field("leaderboardItems", &LeaderboardController::leaderboardItems)
      .field("randomRanks", &LeaderboardController::randomRanks)
      .field("totalIconSprites", &LeaderboardController::totalIconSprites)
      .field("playerPlaceText", &LeaderboardController::playerPlaceText)
      .field("playerItemAnimator", &LeaderboardController::playerItemAnimator)
      .field("okayButton", &LeaderboardController::okayButton)
      .field("multicoop", &LeaderboardController::multicoop)
      .field("playerPlaceNumber", &LeaderboardController::playerPlaceNumber)
      .op("TapToCloseBtn", &LeaderboardController::TapToCloseBtn);
}

void LeaderboardController::start() {
  // The trophy count has to be loaded first: both the draw and the player's place are worked out
  // from it.
  levelLoader.LoadTrophy();
  StartLeaderboard();
}

void LeaderboardController::StartLeaderboard() {
  CreateRankingList();
  start_routine(LeaderboardProcess(blankProfile));
}

void LeaderboardController::CreateRandomRanks() {
  std::vector<int> drawn =
      social::random_ranks(levelLoader.trophy, static_cast<int>(leaderboardItems.size()), world().random());
  // The draw is added to the counts randomRanks already holds, and the sort below covers them all,
  // so those take part in the player's place too.
  randomRanks.insert(randomRanks.end(), drawn.begin(), drawn.end());
  // Highest first, since fill_row gives row k the count at index k.
  std::sort(randomRanks.begin(), randomRanks.end(), std::greater<int>());
  playerPlaceNumber = social::player_place(randomRanks, levelLoader.trophy);
}

void LeaderboardController::CreateRankingList() {
  CreateRandomRanks();
  // Places count from 1 and sibling indexes from 0: place 3 goes to index 2.
  if (engine::RectTransform* own_row = blankProfile.get()) own_row->object().set_sibling_index(playerPlaceNumber - 1);
  write(playerPlaceText, "#" + std::to_string(playerPlaceNumber));
  for (int k = 0; k < static_cast<int>(leaderboardItems.size()); ++k) {
    if (LeaderboardItem* row = leaderboardItems[k].get()) fill_row(*row, k);
  }
}

// A row past the end of the name list keeps the name the scene gave it.
void LeaderboardController::fill_row(LeaderboardItem& row, int k) {
  write(row.placeText, social::row_place_text(k, playerPlaceNumber));
  // A multicoop, when set, is the only source of names, even if its list is too short; the
  // built-in partner names serve only without one.
  if (const social::multicoop* names = multicoop.get()) {
    if (k < static_cast<int>(names->profileNames.size())) write(row.nameText, names->profileNames[k]);
  } else if (k < static_cast<int>(social::kPartnerNameCount)) {
    write(row.nameText, std::string(social::partner_names()[k]));
  }
  if (k < static_cast<int>(randomRanks.size())) write(row.rankText, std::to_string(randomRanks[k]));
  if (!totalIconSprites.empty()) {
    // Each row draws for itself, so several rows may show the same icon.
    int icon = world().random().range(0, static_cast<int>(totalIconSprites.size()));
    effects::show_picture(row.icon, totalIconSprites, icon);
  }
}

// 1 with the point's row at the top of the list, 0 at its end; content no taller than the view stays at 1.
float LeaderboardController::normalized_position_of(engine::Vec3 world_point) const {
  const engine::RectTransform* list = content.get();
  const engine::ScrollView* view = scrollRect.get();
  if (!list || !view) return 1;
  float content_height = list->size().y;
  float view_height = view->viewport_height();
  // This also keeps the divisor below above zero.
  if (content_height - view_height <= 0) return 1;
  float y = list->transform().world_to_local(world_point).y;
  // Taking off half the view's height puts the point in the middle of the view. With a list 1000
  // high and a view of 200, y = -100 gives 1 - 0 / 800 = 1, y = -500 gives 1 - 400 / 800 = 0.5 and
  // y = -900 gives 0; points nearer either end are clamped.
  float position = 1 - (std::fabs(y) - 0.5f * view_height) / (content_height - view_height);
  return std::clamp(position, 0.0f, 1.0f);
}

// The sign of the last trophy change would choose where the scroll starts; the game only ever stores 0,
// which starts it at the world origin. It is used once.
float LeaderboardController::start_position() {
  engine::prefs().set_int(std::string(progress::trophy_change_key), 0);
  engine::ScrollView* view = scrollRect.get();
  if (!view) return 1;
  view->set_normalized_position(normalized_position_of(engine::Vec3{}));
  // Read back from the view instead of reusing the value just set, so the scroll starts from what
  // the view really holds.
  return view->normalized_position;
}

engine::Routine LeaderboardController::LeaderboardProcess(engine::Ref<engine::RectTransform> targetItem) {
  // The row's position is read after this wait, not when the routine is started.
  co_await engine::wait_seconds(kFirstWait);
  float from = start_position();
  float elapsed = 0;
  const engine::RectTransform* row = targetItem.get();
  // Without a row the target is the start itself, and the view stays still while the time runs.
  float to = row ? normalized_position_of(row->transform().position()) : from;
  // A scrollDuration of 0 or less skips the loop, so the division never meets 0, and the view goes
  // straight to its target afterwards.
  while (elapsed < scrollDuration) {
    elapsed += world().delta_time();
    if (engine::ScrollView* view = scrollRect.get()) {
      // The last frame may run past the end: 1.02 of 1 second counts as 1, so the view does not
      // overshoot.
      view->set_normalized_position(from + std::min(elapsed / scrollDuration, 1.0f) * (to - from));
    }
    co_await engine::next_frame();
  }
  if (engine::ScrollView* view = scrollRect.get()) view->set_normalized_position(to);
  if (engine::GameObject* okay = okayButton.get()) okay->set_active(true);

  while (true) {
    engine::Animator* marker = playerItemAnimator.get();
    const engine::RectTransform* target = targetItem.get();
    // With no marker or no row to reach, the routine ends here and the trigger is not set.
    if (!marker || !target) co_return;
    engine::Transform& flying = marker->transform();
    // The goal is read again every frame, so the marker follows a row that is still moving. At
    // 1000 units a second, a row 500 units away takes about half a second.
    engine::Vec3 goal = target->transform().position();
    if (engine::distance(flying.position(), goal) <= kMarkerReach) break;
    flying.set_position(engine::move_towards(flying.position(), goal, kMarkerSpeed * world().delta_time()));
    co_await engine::next_frame();
  }
  if (engine::Animator* marker = playerItemAnimator.get()) marker->set_trigger(kMarkerTrigger);
}

void LeaderboardController::TapToCloseBtn() {}

}  // namespace social
