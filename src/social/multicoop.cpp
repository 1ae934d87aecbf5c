/*
 * Plays a scripted partner search as a chain of delayed calls: set schedules setother, which
 * schedules loadlevel. In between, setother shows the partner card, draws a name and a picture
 * index at random, displays them and saves both through levelLoader. The save comes before the
 * scene request, so the next scene can read the same partner back from the store.
 */
#include "social/multicoop.h"

#include "effects/picture.h"
#include "engine/core/field_checks.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/partner_names.h"

namespace social {

namespace {

constexpr const char* kFound = "Player Found!";

engine::FieldCheck<int> build_index() {
  return [](const int& v) { return v < 0 ? std::string("must be a build index, 0 or more") : std::string(); };
}

}  // namespace

// Starts with the built-in table, each view copied into a string of its own, so a component whose
// scene leaves the list alone still has names.
multicoop::multicoop() : profileNames(social::partner_names().begin(), social::partner_names().end()) {}

void multicoop::describe(engine::Describe<multicoop>& d) {
  d.field("plfind", &multicoop::plfind)
      .field("otherplayername", &multicoop::otherplayername)
      .field("othersprite", &multicoop::othersprite)
      .rule(engine::not_empty("othersprite", &multicoop::othersprite))
      .field("otherimage", &multicoop::otherimage)
      .field("profileNames", &multicoop::profileNames)
      .field("scene", &multicoop::scene, build_index())
      .op("set", &multicoop::set)
      .op("setother", &multicoop::setother)
      .op("loadlevel", &multicoop::loadlevel);
}

void multicoop::set() { invoke(&multicoop::setother, kSearchSeconds); }

void multicoop::setother() {
  show_partner_card();
  show_found();
  std::string name = draw_name();
  if (engine::Text* label = otherplayername.get()) label->set_text(name);
  // Only the index is saved, so reordering othersprite changes which picture a stored value means.
  int picture = draw_picture();
  effects::show_picture(otherimage, othersprite, picture);

  levelLoader.Loadotherplname();
  levelLoader.otherplname = name;
  levelLoader.Saveotherplname();
  levelLoader.Loadothersprite();
  levelLoader.othersprite = picture;
  levelLoader.Saveothersprite();
  invoke(&multicoop::loadlevel, kShowSeconds);
}

void multicoop::loadlevel() { world().request_scene(scene); }

void multicoop::show_partner_card() {
  // Without a label the card is left alone, and setother still draws and saves the partner.
  engine::Text* label = otherplayername.get();
  if (!label) return;
  if (engine::GameObject* card = label->object().parent()) card->set_active(true);
}

void multicoop::show_found() {
  engine::Text* status = plfind.get();
  if (!status) return;
  status->set_text(kFound);
  if (engine::GameObject* waiting = status->object().child(0)) waiting->set_active(false);
}

// A list emptied in the scene finds a partner with no name rather than none at all.
std::string multicoop::draw_name() {
  if (profileNames.empty()) return "";
  // range leaves out its upper bound, so size() gives indexes 0 to size() - 1.
  return profileNames[world().random().range(0, static_cast<int>(profileNames.size()))];
}

int multicoop::draw_picture() {
  if (othersprite.empty()) return 0;
  return world().random().range(0, static_cast<int>(othersprite.size()));
}

}  // namespace social
