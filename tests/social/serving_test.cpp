// The serving counters of the match: orders drawn from the open stations, taps that light them, the
// serve that counts a ready order for the right player, and the partner serving on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/combopart.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/draw/shape.h"
#include "engine/store/scoped_preference_store.h"
#include "engine/ui/button.h"
#include "game/game.h"
#include "social/CountdownTimer.h"
#include "social/match_customer.h"
#include "social/partner_serving.h"
#include "social/serving_counter.h"
#include "support/audio_spy.h"
#include "support/types.h"

using board::combopart;
using social::CountdownTimer;
using social::MatchCustomer;
using social::PartnerServing;
using social::ServingCounter;

namespace {

using engine::GameObject;

// Counters are built on a bare timer with no labels or panels, since these tests read only its
// counts and its finish flag. The world's fixed seed makes the drawn orders the same on each run.
class Serving : public ::testing::Test {
 protected:
  Serving() {
    // Must come before the template is loaded, because the loader looks up the components it names
    // among the registered types.
    test_support::register_types();
    engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
    customer = loader.load_template("$templates/match_customer.json");
    timer = &world.create("Match").add_component<CountdownTimer>();
  }

  // Builds a counter with three places in line and four stations, of which the first stations_open
  // are active. One number stands for a food throughout: its place in foodnames, its station and
  // the value in an order. Several counters can share the world and the timer.
  ServingCounter& counter(int stations_open, bool partner = false) {
    GameObject& root = world.create(partner ? "Theirs" : "Ours");
    ServingCounter& c = root.add_component<ServingCounter>();
    c.timer = timer;
    c.partner = partner;
    c.customer = customer;
    for (int spot = 0; spot < 3; ++spot) {
      GameObject& place = world.create("Spot" + std::to_string(spot), &root);
      // The places stand at z = 1, 3 and 5, the first being the counter itself.
      place.transform().set_position({0, 0, 1.0f + 2 * spot});
      c.line.emplace_back(&place);
    }
    c.exit = &world.create("Exit", &root);
    c.exit.get()->transform().set_position({9, 0, 1});
    c.foodnames = {"Bun", "Tea", "Pie", "Ice"};
    for (int kind = 0; kind < 4; ++kind) {
      GameObject& station = world.create("Station" + std::to_string(kind), &root);
      station.set_active(kind < stations_open);
      c.stations.emplace_back(&station);
    }
    c.servebutton = &world.create("Serve", &root).add_component<engine::Button>();
    // The line fills in this first frame, so everything the counter needs has to be set above.
    world.step();
    return c;
  }

  // Taps every station once in turn: the foods an order does not ask for spill the tray.
  static void tap_all(ServingCounter& c, int times = 3) {
    for (int round = 0; round < times; ++round) {
      for (int kind = 0; kind < 4; ++kind) c.food(kind);
    }
  }

  // Taps the foods the order at the counter still lacks, as a careful player does.
  static void fill(ServingCounter& c) {
    MatchCustomer& who = *c.front();
    for (size_t slot = 0; slot < who.order.size(); ++slot) {
      // A food already lit is passed over, since tapping it again would be one too many and empty
      // the tray. Marks are read slot by slot, so an order asking twice for food 2 gets two taps.
      if (!who.marks[slot].get()->object().active_self()) c.food(who.order[slot]);
    }
  }

  // A food the order at the counter does not ask for, or -1 when it asks for every kind.
  static int unwanted(const MatchCustomer& who) {
    for (int kind = 0; kind < 4; ++kind) {
      if (std::find(who.order.begin(), who.order.end(), kind) == who.order.end()) return kind;
    }
    return -1;
  }

  engine::World world{21};
  engine::ScopedPreferenceStore prefs;
  engine::Template customer;
  CountdownTimer* timer = nullptr;
};

// Three places give three customers, and the order at the front has one to three foods with none
// lit yet.
TEST_F(Serving, TheLineStartsFullAndOnlyTheFrontCustomerOrders) {
  ServingCounter& c = counter(4);
  MatchCustomer* front = c.front();
  ASSERT_NE(front, nullptr);
  EXPECT_TRUE(front->tray.get()->active_self());
  auto* order = front->get<combopart>();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->foodneed, static_cast<int>(front->order.size()));
  EXPECT_GE(order->foodneed, 1);
  EXPECT_LE(order->foodneed, 3);
  EXPECT_FALSE(order->ready);
  EXPECT_EQ(world.all_of_type<MatchCustomer>().size(), 3u);
  EXPECT_FALSE(front->nametag.get()->glyph.empty());
}

// With stations 0 and 1 open an order may hold only those foods. Each serve brings the next
// customer forward, so the loop looks at twenty orders.
TEST_F(Serving, OrdersAskOnlyForFoodsWhoseStationIsOpen) {
  ServingCounter& c = counter(2);
  EXPECT_EQ(c.open_kinds(), (std::vector<int>{0, 1}));
  for (int served = 0; served < 20; ++served) {
    for (int kind : c.front()->order) EXPECT_LT(kind, 2);
    fill(c);
    c.serve();
  }
}

TEST_F(Serving, ATapLightsOneMatchingFood) {
  ServingCounter& c = counter(4);
  MatchCustomer& front = *c.front();
  auto* order = front.get<combopart>();
  // Even when the order asks for this food twice, one tap lights a single mark, the first.
  c.food(front.order[0]);
  EXPECT_EQ(order->lit_count(), 1);
  EXPECT_TRUE(front.marks[0].get()->object().active_self());
}

// A wrong food costs the tray: what was lit goes out and the order is made again from the start.
TEST_F(Serving, AWrongFoodEmptiesTheTrayAndTheOrderStartsAgain) {
  test_support::ScopedAudioSpy audio;
  ServingCounter& c = counter(4);
  // Twelve customers give orders of different lengths and foods. Each tray is spilled, filled,
  // spilled again by an extra food, then filled and served.
  for (int served = 0; served < 12; ++served) {
    MatchCustomer& front = *c.front();
    auto* order = front.get<combopart>();
    c.food(front.order[0]);
    ASSERT_EQ(order->lit_count(), 1);
    const int wrong = unwanted(front);
    if (wrong >= 0) {
      c.food(wrong);
      EXPECT_EQ(order->lit_count(), 0) << "a food the order does not ask for";
      EXPECT_FALSE(order->ready);
    }
    // Works from whatever is lit, so it completes the order after a spill as well.
    fill(c);
    ASSERT_TRUE(c.front_ready());
    c.food(front.order[0]);
    EXPECT_EQ(order->lit_count(), 0) << "one food too many";
    EXPECT_FALSE(c.front_ready());
    c.serve();
    EXPECT_EQ(c.front(), &front) << "an emptied tray is not served";
    fill(c);
    c.serve();
  }
  // One for each round: the serve tried on an emptied tray added nothing.
  EXPECT_EQ(timer->ourcstm, 12);
  const std::vector<std::string> heard = audio.spy().names();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "base-hit"), heard.end()) << "a spill is heard";
}

// Tapping every station in turn once filled any order; now the foods out of turn spill the tray.
TEST_F(Serving, TappingEveryStationInTurnRarelyMakesAnOrder) {
  ServingCounter& c = counter(4);
  int made = 0;
  for (int served = 0; served < 40; ++served) {
    std::vector<int> kinds = c.front()->order;
    std::sort(kinds.begin(), kinds.end());
    // Sorting puts equal foods side by side, so adjacent_find sees a repeat wherever it stood in
    // the order.
    const bool repeats = std::adjacent_find(kinds.begin(), kinds.end()) != kinds.end();
    // The taps go 0, 1, 2, 3. An order of 0 and 1 is filled by the first two taps and spilled by
    // the third, while one of 2 and 3 ends up ready because the wrong foods came first.
    tap_all(c, 1);
    if (repeats) {
      EXPECT_FALSE(c.front_ready()) << "one tap of a station lights one food";
    }
    made += c.front_ready() ? 1 : 0;
    // Completes what the taps left, so that the serve brings up a new order for the next round.
    fill(c);
    c.serve();
  }
  EXPECT_LT(made, 10) << "of 40 orders";
}

TEST_F(Serving, AServeCountsOnlyAReadyOrderAndForTheRightPlayer) {
  ServingCounter& ours = counter(4);
  // The button follows the order only when a frame runs, which is why a step stands between
  // filling the tray and finding it enabled.
  EXPECT_FALSE(ours.servebutton.get()->interactable);
  ours.serve();
  EXPECT_EQ(timer->total, 0) << "the order was not ready";

  fill(ours);
  EXPECT_TRUE(ours.front_ready());
  world.step();
  EXPECT_TRUE(ours.servebutton.get()->interactable);
  MatchCustomer* served = ours.front();
  ours.serve();
  EXPECT_EQ(timer->ourcstm, 1);
  EXPECT_EQ(timer->total, 1);
  EXPECT_NE(ours.front(), served) << "the next customer stepped up";
  EXPECT_FALSE(ours.front()->get<combopart>()->ready);

  // A second counter on the same timer. Its customer raises the total to 2 and leaves the player's
  // own count at 1.
  ServingCounter& theirs = counter(4, true);
  fill(theirs);
  theirs.serve();
  EXPECT_EQ(timer->ourcstm, 1);
  EXPECT_EQ(timer->total, 2);
}

TEST_F(Serving, ThePlayersCounterIsHeardAndThePartnersIsNot) {
  test_support::ScopedAudioSpy audio;
  ServingCounter& ours = counter(4);
  // Nothing is lit yet, so this serve is refused and is heard as "blocked"; the tap after it is
  // heard as "place".
  ours.serve();
  ours.food(ours.front()->order[0]);
  EXPECT_EQ(audio.spy().names(), (std::vector<std::string>{"blocked", "place"}));
  fill(ours);
  // Drops the sounds of filling the tray, so that only the serve's own sound is compared.
  audio.spy().clear();
  ours.serve();
  EXPECT_EQ(audio.spy().names(), std::vector<std::string>{"coin"});

  audio.spy().clear();
  ServingCounter& theirs = counter(4, true);
  fill(theirs);
  theirs.serve();
  EXPECT_TRUE(audio.spy().requests().empty());
}

TEST_F(Serving, AServedCustomerWalksOffAndIsGoneAndTheLineStaysFull) {
  ServingCounter& c = counter(4);
  fill(c);
  MatchCustomer* served = c.front();
  // The reference turns null when the customer is destroyed, whereas the plain pointer could not
  // tell.
  engine::Ref<MatchCustomer> gone(served);
  c.serve();
  // Long enough for the served customer to reach the exit and for the others to move up. A
  // newcomer keeps the number at three.
  world.advance(3);
  EXPECT_EQ(gone.get(), nullptr);
  EXPECT_EQ(world.all_of_type<MatchCustomer>().size(), 3u);
  EXPECT_NEAR(c.front()->transform().position().z, 1.0f, 1e-3f) << "the next one stands at the counter";
}

TEST_F(Serving, NothingIsServedOnceTheMatchIsOver) {
  ServingCounter& c = counter(4);
  fill(c);
  // Set by hand in place of playing a match out. The order is ready, so only the finished match
  // can explain why nothing is counted and the button is off.
  timer->finish = true;
  c.serve();
  EXPECT_EQ(timer->total, 0);
  world.step();
  EXPECT_FALSE(c.servebutton.get()->interactable);
}

// The bounds allow one serve every 5 to 11 s. In 60 s that is at least 60 / 11 = 5 in whole
// numbers and at most 60 / 5 + 1 = 13.
TEST_F(Serving, ThePartnerServesOnItsOwnUntilTheMatchIsOver) {
  ServingCounter& theirs = counter(4, true);
  PartnerServing& partner = world.create("Partner").add_component<PartnerServing>();
  partner.counter = &theirs;
  partner.timer = timer;
  world.advance(60);
  int served = timer->total;
  EXPECT_GE(served, 60 / 11);
  EXPECT_LE(served, 60 / 5 + 1);
  EXPECT_EQ(timer->ourcstm, 0);
  // Another 30 s would bring at least two more serves if the partner went on.
  timer->finish = true;
  world.advance(30);
  EXPECT_EQ(timer->total, served);
}

TEST_F(Serving, ACounterWithoutStationsOrdersFromEveryNamedFood) {
  ServingCounter& c = counter(0);
  // An empty list is not the same as stations that are all closed: with no stations at all, each
  // named food counts as open.
  c.stations.clear();
  EXPECT_EQ(c.open_kinds(), (std::vector<int>{0, 1, 2, 3}));
  c.foodnames.clear();
  // With no names left either, taps and a serve must still return normally, and no kind is open.
  tap_all(c);
  c.serve();
  EXPECT_TRUE(c.open_kinds().empty());
}

}  // namespace
