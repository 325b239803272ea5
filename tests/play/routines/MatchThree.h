#pragma once

#include <vector>

#include "scenes/p004/FoodGrid.h"
#include "support/Child.h"

namespace glim {

class P004AnimalModels;

/// Where a cell of the board, or the place of one just beyond its edge, lies in the world.
Vec2 placeOfCell(BoardCell cell);
/// The board as it is to be seen. Throws unless there are just fifty tiles, each shown whole in a cell of its own.
FoodGrid seenGrid();
std::vector<P004AnimalModels*> hungryAnimals();

void dragTile(Child& child, BoardCell from, BoardCell to);

/// From the talk, through the tips, until the board takes touches.
void startMatchThree(Child& child);
/// Makes the moves that bring most of the wished foods, until `isDone`.
void feedAnimalsUntil(Child& child, const std::function<bool()>& isDone);
/// From the talk to the map; gives the stars.
int playMatchThree(Child& child);

}  // namespace glim
