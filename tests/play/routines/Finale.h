#pragma once

#include "support/Child.h"

namespace glim {

class Model;

/// The three animals of the feeding finale, from left to right.
std::vector<Model*> seatedAnimals();

/// Waits for the food with that number, 1 to 3, and drops it at the animal's mouth.
void offerFood(Child& child, int food, Model& animal);

/// Waits for the feeding finale, feeds every animal and presses Next. Ends on the map, and gives the stars awarded.
int playFinale(Child& child);

}  // namespace glim
