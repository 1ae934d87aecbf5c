// The reflection's callable: held inside or on the heap, each copy is a callable of its own, a moved-from
// one is empty, and what it holds is destroyed exactly once.
#include "engine/core/callback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using engine::Callback;

// Adding changes the component, so a call shows both in its result and in what it leaves behind.
struct Component {
  int value = 0;
  int add(int by) { return value += by; }
};

TEST(Callback, CallsWhatItHoldsWhereverItLives) {
  std::string words = "twelve chars";
  std::array<int, 16> wide{};
  wide[15] = 5;
  int (Component::*method)(int) = &Component::add;
  const struct {
    const char* name;
    Callback<int(Component&, int)> callback;
    // With 10 and 3: 10 * 3 = 30, 10 + 3 = 13, 10 + 12 + 3 = 25 and 10 + 5 * 3 = 25.
    int expected;  // for a component at 10 and 3
  } cases[] = {
      {"a plain function", [](Component& c, int by) { return c.value * by; }, 30},
      {"a member function pointer, inside", [method](Component& c, int by) { return (c.*method)(by); }, 13},
      {"a string, on the heap", [words](Component& c, int by) { return c.value + static_cast<int>(words.size()) + by; },
       25},
      {"too wide to fit inside", [wide](Component& c, int by) { return c.value + wide[15] * by; }, 25},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_TRUE(each.callback);
    // Fresh for each call, because add changes it: a second call on the same one would give 16,
    // not 13.
    Component component{10};
    EXPECT_EQ(each.callback(component, 3), each.expected);
    Callback<int(Component&, int)> copied = each.callback;
    Component other{10};
    EXPECT_EQ(copied(other, 3), each.expected);
  }
}

TEST(Callback, CopiesKeepStateOfTheirOwn) {
  // The count lives inside the callable. A copy starts from the count at that moment, here 1, and
  // the two then run apart.
  Callback<int()> counter = [count = 0, padding = std::string("heap")]() mutable { return ++count; };
  EXPECT_EQ(counter(), 1);
  Callback<int()> copy = counter;
  EXPECT_EQ(copy(), 2);
  EXPECT_EQ(copy(), 3);
  EXPECT_EQ(counter(), 2);
  // Assignment drops the copy's count of 3 and takes the counter's 2, so the next call gives 3
  // again.
  copy = counter;
  EXPECT_EQ(copy(), 3);
}

TEST(Callback, EmptyUntilGivenAndAfterAMove) {
  Callback<void()> none;
  EXPECT_FALSE(none);
  // A null pointer makes an empty callback, not one that holds a null.
  EXPECT_FALSE(Callback<void()>(nullptr));
  Callback<void()> given = [] {};
  Callback<void()> taken = std::move(given);
  EXPECT_TRUE(taken);
  EXPECT_FALSE(given);  // NOLINT(bugprone-use-after-move): a moved-from one is empty
}

TEST(Callback, DestroysWhatItHoldsOnce) {
  // The use count tells how many callables hold the pointer, plus one for this variable.
  auto held = std::make_shared<int>(7);
  {
    Callback<int()> first = [held] { return *held; };
    EXPECT_EQ(held.use_count(), 2);
    Callback<int()> second = first;
    EXPECT_EQ(held.use_count(), 3);
    // A move hands the holding over, so the count stays at 3.
    Callback<int()> third = std::move(second);
    EXPECT_EQ(held.use_count(), 3);
    // One holding is released and one added: 3 again. Without the release it would be 4.
    third = first;
    EXPECT_EQ(held.use_count(), 3);
    first = nullptr;
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_EQ(third(), 7);
  }
  EXPECT_EQ(held.use_count(), 1);
}

TEST(Callback, ReturnsWhatItsCallableMakes) {
  // A unique_ptr cannot be copied, so the result has to be passed on by move.
  Callback<std::unique_ptr<Component>()> make = [] { return std::make_unique<Component>(Component{4}); };
  std::unique_ptr<Component> made = make();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->value, 4);
}

}  // namespace
