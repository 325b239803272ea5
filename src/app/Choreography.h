#pragma once

#include <string>

#include "engine/actions/Actions.h"

namespace glim {

/// Runs `action` under `tag` in place of all that runs under it.
Action* restart(Node* node, int tag, Action* action);
/// A step of a sequence that plays an id of the sound table; no step at all when it is not wanted.
Action* soundAction(std::string id, bool wanted = true);

/// What the canned animations and the hints are built from.
namespace choreography {

/// Where a node is at rest: a framework node's saved place and scale, any other's present place and scale 1.
struct Home {
    explicit Home(Node* node);

    Vec2 position;
    Vec2 scale{1, 1};
};

/// Without end for a negative number of times.
Action* repeated(Action* action, int times);
/// Enables or disables a framework node together with those below it.
void setTouchable(Node* node, bool touchable);

inline constexpr const char* kBounceSound = "Common:001";
inline constexpr const char* kSlideSound = "Common:003";
inline constexpr float kSlideSeconds = 0.5f;

/// The whoosh and the springy slide with which things come onto the screen.
Action* slideIn(Vec2 target, bool playSound);

}  // namespace choreography
}  // namespace glim
