#pragma once

#include "engine/scene/Node.h"

namespace glim {

class StarBar;

/// The stars of the last game, on their way from its place on the map to the counter.
namespace StarArrival {

/// Books all the stars at once, so that leaving loses none; the counter then steps up as each one lands.
/// `count` is at least 1, and `onDone` runs a moment after the last landing.
void addStar(Node& scene, StarBar& counter, int count, Vec2 from, const Callback& onDone);

}  // namespace StarArrival
}  // namespace glim
