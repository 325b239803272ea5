#pragma once

#include "support/Child.h"

namespace glim {

/// From the launch: opens each of the ten games from the map, plays it to its end, and gives all the stars won.
int playEveryGame(Child& child);

/// From the map: takes a photo in the dressing room, hangs it in the album's first frame, and goes back to the map.
void keepAndHangPhoto(Child& child);

}  // namespace glim
