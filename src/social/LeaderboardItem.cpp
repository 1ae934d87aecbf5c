/*
 * Registers the row's four references under their own member names; it adds no behaviour, so the
 * row changes only from outside.
 */
#include "social/LeaderboardItem.h"

#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace social {

void LeaderboardItem::describe(engine::Describe<LeaderboardItem>& d) {
  d.field("placeText", &LeaderboardItem::placeText)
      .field("nameText", &LeaderboardItem::nameText)
      .field("rankText", &LeaderboardItem::rankText)
      .field("icon", &LeaderboardItem::icon);
}

}  // namespace social
