#pragma once

#include "engine/core/Callback.h"

namespace glim {

class MenuItem;
class Node;

/// The dialogs that tell how a locked item is won. Each opens over `scene`, and removes itself when it has closed.
namespace UnlockDialogs {

/// Sells the item, or shows that the player's stars are too few.
void offerForStars(Node& scene, const MenuItem& item, const Callback& onBought);
/// Shows on which day the daily bonus brings the item.
void explainGift(Node& scene, const MenuItem& item);
/// Offers to start one of the games in which the pet will then appear.
void offerPetGame(Node& scene, const MenuItem& item, const Callback& onLeaving);

}  // namespace UnlockDialogs
}  // namespace glim
