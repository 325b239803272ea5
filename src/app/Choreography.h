#pragma once

#include "engine/actions/Actions.h"

/// What the canned animations and the hints are built from.
namespace glim::choreography {

/// Where a node is at rest: a framework node's saved place and scale, any other's present place and scale 1.
struct Home {
    explicit Home(Node* node);

    Vec2 position;
    Vec2 scale{1, 1};
};

/// Runs the action in place of whatever the node runs under the tag.
Action* restart(Node* node, int tag, Action* action);
/// Without end for a negative number of times.
Action* repeated(Action* action, int times);
/// Plays a sound; no step at all when it is not wanted.
Action* soundStep(const char* id, bool wanted = true);
/// Enables or disables a framework node together with those below it.
void setTouchable(Node* node, bool touchable);

inline constexpr const char* kBounceSound = "Common:001";
inline constexpr const char* kSlideSound = "Common:003";
inline constexpr float kSlideSeconds = 0.5f;

/// The whoosh and the springy slide with which things come onto the screen.
Action* slideIn(Vec2 target, bool playSound);

}  // namespace glim::choreography
