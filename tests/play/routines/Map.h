#pragma once

#include "support/Child.h"

namespace glim {

/// From the launch, or from any scene that is leading back: sits through the daily bonus, the witch and the arrival
/// of the stars, whichever of them come, until the map takes touches.
void arriveOnMap(Child& child);

/// On a map that takes touches: drags it until the node is well on the screen and clear of the heroine.
void scrollMapTo(Child& child, std::string_view target);

/// Arrives on the map, finds the game's icon or the album's, taps it, and waits until the scene's curtain has gone.
void openFromMap(Child& child, GameNumber game);

}  // namespace glim
