#pragma once
// The upgrades the installed store holds: claimed tree nodes, skill levels and deck item levels, summed.
// A purchase in the menu raises the sum by one; base health is kept apart ("hp").
namespace game {

int upgrades_in_store();

}  // namespace game
