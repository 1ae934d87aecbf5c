#pragma once
// What the three skills bought in the menu do in battle, by level: "Armor" takes 3 % off every hit on
// the base, "Reload" makes weapons fire 3 % faster, "Fortune" adds 5 % to a battle's gems. Each stops
// at its cap however many levels are bought.
#include <string>

namespace progress {

enum class Skill { Armor = 1, Reload = 2, Fortune = 3 };

// The skill's effect in whole percent at `level`; a level at or below 0 gives none.
int skill_percent(Skill skill, int level);
// The effect now and at the next level: "Base takes 9 % less damage, next 12 %".
std::string skill_effect_text(Skill skill, int level);

}  // namespace progress
