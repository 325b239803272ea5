#pragma once

#include "support/Child.h"

namespace glim {

// The garden, step by step, once its talk is over. Plots and mushrooms are numbered from 1 to 3.
void digHoles(Child& child);
void plantSeed(Child& child, int plot);
void plantSeeds(Child& child);
void dustSprout(Child& child, int plot);
void dustSprouts(Child& child);
/// Ends when the caterpillar's scene has opened.
void chooseMushroom(Child& child, int mushroom);

/// Leads the caterpillar to whatever is left of the mushroom, until the cocoon's scene has opened.
void feedCaterpillar(Child& child);
void openCocoon(Child& child);
/// Ends on the map, and gives the stars.
int releaseButterfly(Child& child);

/// The whole chain, from the moment the garden's curtain has gone until the map. Gives the stars.
int playButterflyGarden(Child& child, int mushroom = 1);

}  // namespace glim
