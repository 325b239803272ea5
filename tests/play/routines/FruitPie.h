#pragma once

#include "support/Child.h"

namespace glim {

// The first scene, from its talk on
void peelBanana(Child& child);
/// Takes the sword down through the plum of that name.
void cutPlum(Child& child, const std::string& plum);
/// Ends with all the fruit on its way to the plate.
void cutPlums(Child& child);
/// Flicks the five pieces of fruit into the pot. Ends when the sugar is on its way.
void flickFruit(Child& child);
/// Ends when the wand is on its way.
void fillPot(Child& child);
/// Takes the wand into the pot, where the finger stays down.
void dipWand(Child& child);
/// Ends in the second scene.
void stirJam(Child& child);

// The second scene
void layPastry(Child& child);
/// Takes the scissors' tip to the cut of that number, where the finger stays down.
void snip(Child& child, int cut);
void trimPastry(Child& child);
void pinchFolds(Child& child);
void pourJam(Child& child);
/// Five decorations, tapped and dragged, of all three kinds.
void decoratePie(Child& child);
/// Presses Next, and ends in the feeding finale.
void servePie(Child& child);

/// The whole chain, from the first scene's talk back to the map. Gives the stars awarded.
int playFruitPie(Child& child);

}  // namespace glim
