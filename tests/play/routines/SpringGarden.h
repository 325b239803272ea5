#pragma once

#include <vector>

#include "support/Child.h"

namespace glim {

/// Taps the crystal and waits until the book's dots can be touched. Gives the number of the picture.
int openMagicBook(Child& child);
/// Where that picture's dots are, in their order.
std::vector<Vec2> dotsOf(int picture);
/// Opens the book and traces its picture.
void mendCrystal(Child& child);
/// Takes the wand, moves it that many steps, and lets go.
void waveWand(Child& child, int moves);
/// Waves the wand until the tree lives, and waits for its fruit and the basket.
void reviveTree(Child& child);
/// Fruits are numbered from 1 to 6.
void pickFruit(Child& child, int fruit);

/// The whole chain, from the moment the garden's curtain has gone until the map. Gives the stars.
int playSpringGarden(Child& child);

}  // namespace glim
