#pragma once
// How the auto-player finds the buttons it presses: by what a press of them does (the operations they
// are bound to), as a person finds them by their look and label.
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace game {

bool binds(const engine::Button& button, const std::string& op);
bool binds(const engine::Button& button, const std::string& op, int arg);
// The first button below `root`, itself included, that a press would reach.
engine::Button* clickable_button_below(engine::GameObject* root);
// The first button of the scene bound to `op` (with `arg`, if given), whether its screen shows or not.
engine::Button* button_bound_to(engine::World& world, const std::string& op, std::optional<int> arg = std::nullopt);
// The button that shows the screen holding `object` (a tab), if that screen is hidden.
engine::Button* button_showing(engine::World& world, const engine::GameObject& object);
// The number a label starts with ("150", "LEVEL 3" gives 3); none without one.
std::optional<int> number_in(const std::string& text);

}  // namespace game
