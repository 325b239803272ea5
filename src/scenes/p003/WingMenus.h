#pragma once

#include <string>

#include "game/base/PBase.h"
#include "game/menus/MenuItem.h"
#include "game/menus/ScrollLayer.h"

/// Each step of making the wings has a menu of its own.
namespace glim {

/// From the end of one step, whose menu leaves meanwhile, to the beginning of the next.
inline constexpr float kWingStepPause = 0.8f;

/// It waits beyond the right edge. Null when its layout is missing.
ScrollLayer* createWingMenu(PBase& scene, const std::string& category);
/// The menu slides out and is removed. Its step hears no more of it, even of a finger that is still down.
void dismissWingMenu(ScrollLayer& menu);

}  // namespace glim
