#pragma once

#include <vector>

#include "support/Child.h"

namespace glim {

/// A point of the wings, counted from where they meet, in the world.
Vec2 onWings(Vec2 offset = {});
/// Where a finger must be for its pen's tip to be at that point of the wings.
Vec2 fingerForPenAt(Vec2 offset);

/// Taps the next button, and waits for the next step's menu.
void goToNextWingStep(Child& child);
/// Skips the talk, drags that style onto the wings, and goes on to the patterns.
void chooseWings(Child& child, int style);
/// Pulls a pen out of the menu and scribbles over both wings and past their edges, between two heights.
void scribble(Child& child, int pen, float top, float bottom);
/// Drags on the first of the stickers, and taps the others.
void addWingStickers(Child& child, const std::vector<int>& numbers);
/// Makes wings worth three stars, and ends as the show begins.
void makeWings(Child& child, int style);
/// From the workshop's talk, through the show, to the map. Gives the stars.
int playWings(Child& child, int style = 1);

}  // namespace glim
