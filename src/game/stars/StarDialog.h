#pragma once

#include "engine/core/Callback.h"

namespace glim {

class Node;

/// The celebration at the end of a game.
namespace StarDialog {

inline constexpr int kMostStars = 3;

/// Opens over `scene` after `delay`, pops the stars in one by one, and calls `onDone` some seconds after the last.
void show(Node& scene, int stars, float delay, Callback onDone);

}  // namespace StarDialog
}  // namespace glim
