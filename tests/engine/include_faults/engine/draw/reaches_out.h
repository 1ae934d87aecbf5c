#pragma once
// A fault the include check must report: the engine reaching into the game.
#include <vector>
#include "board/tile.h"
