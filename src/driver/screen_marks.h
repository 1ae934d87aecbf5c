#pragma once
// Where the things a colour-blind player must tell apart sit in a screenshot: the colour-safe bodies
// that carry a pictogram (the weapons and enemies on the battlefield, the deck's pictures), each named
// by its pictogram and with the tint it is drawn in, and the part-filled bars, each with a point on its
// fill and one on its back. Points are picture pixels from the top left, taken beside a pictogram,
// between its edge and its body's rim, where only the body's colour shows; a point that another body,
// or a mask, may hide is left out. tools/style/colour_check.py reads them beside the picture.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace driver {

// {"width": W, "height": H, "bodies": [{"kind": "weapon-arc", "look": [r, g, b, a], "points": [[x, y], ...]}],
//  "bars": [{"where": "/Path", "fill": [[x, y]], "back": [[x, y]]}]} for a picture of the screen's size.
nlohmann::json screen_marks(engine::World& world);
bool write_screen_marks(engine::World& world, const std::string& file, std::string* error);

}  // namespace driver
