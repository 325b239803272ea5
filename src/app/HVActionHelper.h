#pragma once

#include <string_view>

#include "app/Side.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace glim {

class Action;
class Node;
class QFScrollLayer;

/// As a number of times: without end. Any negative number means the same.
inline constexpr int kEndless = -2;

/// The game's small recurring animations. Each runs under a tag of its own, so that starting it again replaces it and
/// leaves the node's other actions alone. They move and scale around a framework node's saved position and scale, and
/// around any other node's current position and scale 1. A null node is ignored.
namespace HVActionHelper {

enum Tag : int {
    kDeformationTag = 32131,
    kWhereaboutsTag,
    kBlinkTag,
    kFallFromSkyTag,
    kMoveInTag,
    kMoveOutTag,
    kBounceTag,
    kBreathTag,
    kSuspenTag,
    kClockSwingTag,
    kJumpInSituTag,
    kCloudMoveTag,
    kScrollBarDemoTag,
    kThrowTag,
    kScaleRotateInTag,
};

/// A jelly hop, with the shadow shrinking under it. Returns its 0.9 s.
float playDeformationAction(Node* node, Node* shadow = nullptr);
/// A small landing hop. Returns 0.6 s, a little more than it takes.
float playWhereaboutsAction(Node* node);
/// Six blinks in 3 s, then hidden for 3 s.
Action* playBlinkForeverAction(Node* node);
/// Bounces of 0.6 s with 3 s of rest after each. Returns their time without the rests.
float playBounceAction(Node* node, int times = 1, bool playSound = false);
Action* playBreathAction(Node* node, bool alternateAxes = false);
/// Hovers up and down.
void playSuspenAction(Node* node);
Action* playClockSwingAction(Node* node, int times);
/// Two jumps in 0.5 s, each time.
void playJumpInSituAction(Node* node, float height, int times);
/// Drifts to and fro across the screen.
void playCloudMoveAction(Node* node);
/// Throws the node with a `ParabolaMove`, fades it out and removes it.
Action* playThrowAction(Node* node, Vec2 velocity, float duration);
/// Spins up from nothing to scale 1.
Action* playScaleRotateInAction(Node* node, float delay = 0);

/// Both park the node off the screen, and keep a framework node disabled until it has arrived.
/// Returns the fall's 0.4 s, without the delay.
float playFallFromSkyAction(Node* node, Vec2 target, float delay = 0, Callback callback = {});
/// Returns the delay and the move's 0.5 s.
float playEaseMoveInScreenAction(Node* node, Side side, Vec2 target, float delay = 0, Callback callback = {},
                                 bool playSound = false);
/// Returns the delay and the move's 0.5 s.
float playEaseMoveOutScreenAction(Node* node, Side side, bool removeWhenDone = false, float delay = 0,
                                  bool playSound = false);

/// Stops all actions of a framework node and brings back its saved position, scale, rotation and opacity: at once below
/// 0.01 s, else over the duration and then its z-order too. For any other node, not even the callback runs.
void restoreNodeToSavedProperty(Node* node, float duration, Callback callback = {});

/// Shows that a vertical list scrolls, by gliding from its end to its start; a named list only once a run.
/// Returns the glide's time, or 0.
float playScrollBarDemoAction(QFScrollLayer* list, float delay, std::string_view name = {});

}  // namespace HVActionHelper
}  // namespace glim
