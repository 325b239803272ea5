#pragma once

#include <string_view>

#include "support/Child.h"

namespace glim {

class Model;

/// The model of that name in the show, or null.
Model* findModel(std::string_view name);
/// Waits for the bag show or the wings show, and until the heroine has come on.
Model& awaitShow(Child& child);
/// Waits for either show, brings on two guests, moves and taps the heroine, and ends on the map. Gives the stars.
int playShow(Child& child);

}  // namespace glim
