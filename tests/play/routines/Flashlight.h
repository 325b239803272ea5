#pragma once

#include "support/Child.h"

namespace glim {

/// Skips the talk, and waits until the light can be moved.
void beginFlashlightSearch(Child& child);
/// Waits until an animal is out in the open.
Node& awaitRoamingAnimal(Child& child);
/// The middle of the animal's body, in the world.
Vec2 bodyOf(Node& animal);
/// Touches the wood so that the middle of the light comes to `point`.
void shineAt(Child& child, Vec2 point);
/// Shines on the animal that is out, and taps it. It is then on its way to the middle.
Node& catchAnimal(Child& child);
/// Drags the caught animal onto its icon, and lets go.
void bringHome(Child& child, Node& animal);
/// Catches that many animals and brings them home.
void findAnimals(Child& child, int count);

/// From the talk to the map; gives the stars.
int playFlashlight(Child& child);

}  // namespace glim
