#pragma once
// Read-only questions the page's tests and figures ask of the running game, as JSON in and out, in the
// paths of the sim's scripts:
//   {"point": "/Hex/Offers/Piece"}          -> {"x": 360.0, "y": 210.5}   screen pixels, origin bottom left
//   {"point": "#tile@3"}                    -> the object of that component
//   {"get": "/Battle#starter.basehp"}       -> {"value": 75.0}
//   {"get": "prefs.tut"}                    -> {"value": 1}    the stored value, or the key's default
//   {"controls": true}                      -> {"controls": [{"path": "/Canvas/Tabs/Deck", "x": 144.0,
//                                               "y": 14.0, "width": 144.0, "height": 124.0}, ...]}
//                                               every button that can be pressed now, its screen rectangle
// A question that cannot be answered gets {"error": "..."}.
#include <string>

namespace engine {
class World;
}

namespace web {

std::string answer_probe(engine::World& world, const std::string& question);

}  // namespace web
