#pragma once

#include "app/GameNumber.h"

namespace glim {

class Node;

/// The one way from scene to scene. A curtain comes down, the old scene and its resources go, the next one loads in the
/// background and enters behind the curtain, and the curtain rises. No touch and no back key gets through meanwhile.
namespace Loading {

inline constexpr int kCurtainTag = 36214;

/// Returns the curtain. Null means that the request was dropped: a switch is running, or no scene has the number.
/// `data` goes to the scene's create function; when that gives no scene, the switch leads to the main map instead.
Node* gotoScene(GameNumber number, void* data = nullptr);

/// From the request until the curtain has gone.
bool isLoading();
/// The scene on the stage; `None` during the splash and between two scenes.
GameNumber getCurrentScene();

}  // namespace Loading
}  // namespace glim
