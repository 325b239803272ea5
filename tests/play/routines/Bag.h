#pragma once

#include "support/Child.h"

namespace glim {

/// In the picker, from before the talk until the workshop's curtain has gone.
void pickBag(Child& child, int number);

// The workshop's steps. Each waits until its step has begun.
void pinFlowers(Child& child);
/// Sews the seam from its left end to that share of its length, in one stroke.
void sewSeam(Child& child, float share = 1);
void fixTapes(Child& child);
/// Drags it onto the bag.
void chooseBigDecoration(Child& child, int number);
/// Presses the next button, and waits for the stickers' menu.
void goOnToStickers(Child& child);
/// Puts on one sticker each of so many kinds, from 1 to 5.
void addStickers(Child& child, int kinds);
/// The five steps, and the next button after them.
void makeBag(Child& child, int stickerKinds);

/// From the picker's talk through the show and back to the map. Gives the stars, of which it wins all.
int playBag(Child& child, int number = 1);

}  // namespace glim
