/*
 * Finds buttons through the operations bound to their clicks and reads numbers off labels. Each
 * search walks either one subtree or the whole scene's buttons and returns the first match, or
 * null when nothing matches. The functions share no state, so every call looks at the scene as it
 * stands.
 */
#include "game/auto_player_buttons.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace game {

namespace {

constexpr const char* kShowOp = "set_active";
constexpr int kShown = 1;

// Climbs the parent chain from `object`, so an object also counts as held by itself.
bool holds(const engine::GameObject& ancestor, const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

}  // namespace

bool binds(const engine::Button& button, const std::string& op) {
  return std::any_of(button.onclick.begin(), button.onclick.end(),
                     [&op](const engine::UiBinding& b) { return b.op == op; });
}

bool binds(const engine::Button& button, const std::string& op, int arg) {
  return std::any_of(button.onclick.begin(), button.onclick.end(),
                     [&op, arg](const engine::UiBinding& b) { return b.op == op && b.arg == arg; });
}

engine::Button* clickable_button_below(engine::GameObject* root) {
  if (!root || !root->active_in_hierarchy()) return nullptr;
  if (auto* button = root->get<engine::Button>(); button && button->clickable()) return button;
  // Depth first in child order; an inactive object returned null above, which rules out everything
  // below it too.
  for (int i = 0; i < root->child_count(); ++i) {
    if (engine::Button* found = clickable_button_below(root->child(i))) return found;
  }
  return nullptr;
}

engine::Button* button_bound_to(engine::World& world, const std::string& op, std::optional<int> arg) {
  for (engine::Button* button : world.all_of_type<engine::Button>()) {
    if (arg ? binds(*button, op, *arg) : binds(*button, op)) return button;
  }
  return nullptr;
}

// The hidden ancestor nearest the root is the screen; the button that shows it is its tab.
engine::Button* button_showing(engine::World& world, const engine::GameObject& object) {
  const engine::GameObject* screen = nullptr;
  // The climb goes on to the root and each inactive object replaces the last, so the outermost one
  // remains.
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (!o->active_self()) screen = o;
  }
  if (!screen) return nullptr;
  for (engine::Button* button : world.all_of_type<engine::Button>()) {
    // A button inside the hidden screen is hidden along with it, so it can't be what opens it.
    if (!button->clickable() || holds(*screen, button->object())) continue;
    for (const engine::UiBinding& b : button->onclick) {
      const engine::Component* target = b.target.get();
      if (b.op == kShowOp && b.arg == kShown && target && &target->object() == screen) return button;
    }
  }
  return nullptr;
}

std::optional<int> number_in(const std::string& text) {
  // Text before the first digit is skipped and reading stops at the next non-digit: "75 >> 80"
  // gives 75.
  const auto digit = std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
  if (digit == text.end()) return std::nullopt;
  long long value = 0;
  for (auto c = digit; c != text.end() && std::isdigit(static_cast<unsigned char>(*c)); ++c) {
    // Capping at every digit keeps the long long from overflowing, however long the run of digits.
    value = std::min<long long>(value * 10 + (*c - '0'), INT_MAX);
  }
  return static_cast<int>(value);
}

}  // namespace game
