#pragma once

#include "app/HVActionHelper.h"

namespace glim {

class QFSprite;

/// Hints that show a young player what to do next. Each has a stop that leaves the nodes as they were.
/// A hand is a child of its host, made on first use and kept for the next hint. A null node is ignored.
namespace HVTipHelper {

enum Tag : int { kBounceTag = 52321, kFadeTag, kDragHandTag, kPointHandTag };

/// Three pulses and a rest, 2.4 s in all; the sound comes with every second time.
void playBounceTip(Node* node, int times = kEndless, bool playSound = false);
/// Turns transparent, and after the delay fades in and out.
void playRepeatFadeTip(Node* node, float delay = 0);
/// A framework node flies in to its saved position, wobbles, and hovers there. It takes no touches on the way.
void playMoveinScaleSupenTip(Node* node, Side side, float delay = 0);
/// Ends the three hints above, with every other action of the framework node, and brings back its saved look.
void stopPropertyTip(Node* node, bool animated = false);

/// A hand drags twice between two points of the host's space and rests for 5 s; the callback begins each time.
/// A move time of 0 follows from the distance.
QFSprite* playFingerDragTip(Node* host, Vec2 from, Vec2 to, float delay = 0, int times = kEndless,
                            Callback callback = {}, float moveTime = 0);
/// The same hand blinks at a point of the host's space; if it exists already, where it is.
QFSprite* playFingerTouchTip(Node* host, Vec2 position, float pause);
/// Ends both.
void stopFingerDragTip(Node* host);

/// A hand pokes at a point from one side, 3.4 s each time. Each side has its own hand.
QFSprite* playFingerPointTip(Node* host, Side side, Vec2 worldPoint, float delay = 0, int times = kEndless);
void stopFingerPointTip(Node* host);

/// The circle and a copy of it shrink in turn, one every `interval` seconds.
void playCircleTip(QFSprite* circle, float interval);
/// One ripple.
void runCircleScaleAction(QFSprite* circle);
/// Removes the copy and hides the circle.
void stopCircleTip(QFSprite* circle);

}  // namespace HVTipHelper
}  // namespace glim
