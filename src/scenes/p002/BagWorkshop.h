#pragma once

#include <string>

#include "engine/core/Service.h"
#include "framework/QFLayer.h"

/// What the bag picker and the steps of making a bag have in common.
namespace glim {

class PBase;

/// Of the actions that the steps run on the scene and its nodes.
enum BagActionTag {
    kFlowerBounceTag = 2010,
    kOutlinePulseTag,
    kFlowerHintTag,
    kNeedleBounceTag,
    kNeedleHoverTag,
    kLineBlinkTag,
    kNeedleHintTag,
    kTapeHintTag,
    kFirstTapeHintTag,
    kFlowerReminderTag,
    kSewingReminderTag,
    kTapeReminderTag,
    kBigDecoReminderTag,
};

inline constexpr float kBagReminderSeconds = 15;
/// "Put it on the bag."
inline constexpr const char* kPlaceItVoice = "P002:013";

/// A burst and a chime at a point of the world, in front of everything in the layout.
void sparkleAt(PBase& scene, Vec2 worldPoint, const std::string& effect = "particles/magic.plist");
/// The ring of stars that ends a step.
void cheerForBag(PBase& scene);
/// The whoosh and the springy slide to its saved position with which a loose piece arrives.
Action* slideHome(const QFBase& piece, const char* sound = "P002:009");
void parkOnTheRight(Node& piece);
/// A hand drags from one node to the other, for one round.
void showDragHint(PBase& scene, const Node& from, const Node& to, float seconds);

/// Counts the decorations that have been put on, across visits, so that each gets the next of its kind's sparkles.
struct SparkleCount {
    int s_particleIndex = 0;
};

}  // namespace glim
