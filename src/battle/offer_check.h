#pragma once
// A check over a freshly loaded scene: every battle controller has somewhere to lay its offers out and
// something to offer, and the pieces it offers can be priced, so that a purchase never meets a piece
// without a price.
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace battle {

// Throws engine::DataError naming the object and the field: an empty `genpoints`, `propels` or `itemp2`,
// a `propels` entry that is not a board piece, an offered piece with no `items` or no `itemsprice`, a
// weapon without projectiles in an offer, or a wave generator whose `itemavail` names a variant the
// offered pieces do not have.
void check_offers(engine::World& world, const std::vector<engine::GameObject*>& roots);

}  // namespace battle
