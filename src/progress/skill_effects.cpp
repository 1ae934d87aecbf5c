/*
 * Turns a skill and its level into a capped whole percent, and into a sentence built around that
 * percent. Both functions take their numbers from the same rule, so the text and the effect cannot
 * drift apart.
 */
#include "progress/skill_effects.h"

#include <algorithm>

namespace progress {

namespace {

struct SkillRule {
  int percent_per_level;
  int most_percent;
  const char* effect;  // followed by the percent
  const char* after;
};

SkillRule rule_of(Skill skill) {
  switch (skill) {
    case Skill::Armor: return {3, 45, "Base takes ", " % less damage"};
    case Skill::Reload: return {3, 45, "Weapons fire ", " % faster"};
    case Skill::Fortune: return {5, 100, "Battles give ", " % more gems"};
  }
  return {0, 0, "", ""};
}

}  // namespace

int skill_percent(Skill skill, int level) {
  const SkillRule rule = rule_of(skill);
  // Past the cap's level the product could overflow; the cap is reached long before.
  const int capped_level = std::clamp(level, 0, rule.most_percent);
  // Armor at level 4 gives 4 * 3 = 12; at level 20 the product 60 is cut to 45.
  return std::min(capped_level * rule.percent_per_level, rule.most_percent);
}

std::string skill_effect_text(Skill skill, int level) {
  const SkillRule rule = rule_of(skill);
  const int now = skill_percent(skill, level);
  std::string text = rule.effect + std::to_string(now) + rule.after;
  if (now >= rule.most_percent) return text + ", the most";
  // A level below 0 counts as 0, so its next level is 1. Levels at the cap have returned above, so
  // the + 1 cannot overflow.
  const int next_level = std::max(level, 0) + 1;
  return text + ", next " + std::to_string(skill_percent(skill, next_level)) + " %";
}

}  // namespace progress
