#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"

namespace glim {

class QFSkeletonAnimation;

/// One animation of a vessel, and what happens elsewhere when it begins.
struct PourStage {
    std::string animation;
    /// Is told how long the animation takes.
    std::function<void(float seconds)> onStart;
};

struct PourRules {
    /// Where the vessel pours, in its parent's space.
    Vec2 spot;
    float approachSeconds = 0.3f;
    /// The first stage begins as the vessel sets off for its spot, rather than when it gets there.
    bool startsOnTheWay = false;
    std::vector<PourStage> stages;
    Callback onDone;
};

/// Moves a vessel that has been dropped to its spot, and plays its stages there one after another.
///
///     pour(jar, {.spot = overPot,
///                .stages = {{"aniPull01"}, {"aniPull02", [=](float s) { mix->runAction(fadeIn(s)); }}, {"aniPull03"}},
///                .onDone = [this] { offerWand(); }});
void pour(QFSkeletonAnimation* vessel, PourRules rules);

/// A tool that has done its work leaves by the right edge, with a whoosh, and is removed.
void putAway(Node* tool);

}  // namespace glim
