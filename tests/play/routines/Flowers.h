#pragma once

#include "support/Child.h"

namespace glim {

/// A bud of that kind that is out of its hole, or null.
Node* budThatIsOut(bool good);
/// Waits for one, and taps its head.
void tapBud(Child& child, bool good);
/// The flowers that lie in the bowl.
int flowersInBowl();

/// Skips the talk and closes the tip.
void startPicking(Child& child);
// Each of these three plays its scene to the end, and waits for the next.
void pickBuds(Child& child);
void arrangeFlowers(Child& child);
void stirPotion(Child& child);

void dropFlower(Child& child, std::string_view flower);
void pourSugarAndDew(Child& child);
/// The finger stays down.
void dipWandInPotion(Child& child);

/// From the first scene of the chain to the map. Gives the stars.
int playFlowers(Child& child);

}  // namespace glim
