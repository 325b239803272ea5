#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/Side.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace glim {

class Action;
class Image;
class Node;
class ParticleSystem;
class QFLayerJson;
class QFSkeletonAnimation;
class QFSprite;

/// Chores that the scenes share. A null node is ignored.
namespace HVUtils {

enum Tag : int { kDelayedCallTag = 1321, kTurnTag = 9921 };
inline constexpr int kKeepZOrder = -1;

/// A node has one pending call: a newer one replaces it, and stopping the node's actions cancels it.
Action* delayExecuteWithNode(Node* node, float delay, Callback callback);
/// Plays a voice to its end, unless the last one is still speaking or, with a `minInterval`, was asked for too
/// recently.
void playVoice(const std::string& id, float delay = 0, float minInterval = 0);
/// Adds an effect at half the parent's content size, at z 200, that removes itself when it has finished; what the
/// parent's children cover does not count.
/// Only "character.plist" has a sound.
ParticleSystem* playParticle(const std::string& file, Node* parent, bool playSound = false);
/// Hides a change behind a white cover: `onCovered` runs 0.5 s after the delay, and `onDone` 1 s after that.
/// The cover goes with the scene, and then neither runs.
void changeScene(Callback onCovered, Callback onDone, float delay = 0);

/// The node keeps its place, size and angle on the screen, and its actions.
void reorderNodeToOtherParent(Node* node, Node* newParent, int zOrder = kKeepZOrder);
/// Makes the node visible and opaque, and moves it straight out to just beyond that side of the screen.
void setNodeOutScreen(Node* node, Side side);
/// Keeps a framework node wholly on the screen while it is dragged.
void setNodeJustMoveAbleInScreen(Node* node);
void setNodeGrayEffect(Node* node, bool gray);
/// Names that the layout lacks are skipped.
void setIsShowLayerJsonNodes(QFLayerJson* layer, bool visible, std::initializer_list<std::string_view> names);
/// Visits the children that the node has now, whatever the callback adds or removes.
void makeNodeChildrenPerformCallback(Node* node, const std::function<void(Node*)>& callback);
/// For `duration`, turns a node whose picture looks towards `facing` the way it moves.
/// Nodes that turn at the same time need different keys.
void updateAngleWhenMove(Node* node, const std::string& key, Side facing, float duration);
/// Loads the picture and drops the textures that are no longer used.
void replaceSpritePic(QFSprite* sprite, const std::string& file);
/// Tints the node's area red, as an aid for laying out scenes.
void addTestLayerColorToNode(Node* node);

bool isNodeIntersectsAnotherNode(Node* a, Node* b);
/// The point is in pixels from the bottom left. The border and whatever lies outside count as transparent.
bool isPointTransparentInImage(Vec2 point, const Image* image);
/// Whether the point lies in the box of what the slot shows, as it is posed now.
bool isPointInSkeletonBoundbox(Vec2 worldPoint, QFSkeletonAnimation* skeleton, const std::string& slotName);

/// Plays the animations one after another on track 0. Returns the time at which the last has played once.
float playSkeletonAnimationQueue(QFSkeletonAnimation* skeleton, bool loopLast, const std::vector<std::string>& names);
/// Shuffles `bones` and puts one of the images, drawn by chance, on each of the first `count`.
/// The sprites become children of the skeleton.
std::vector<QFSprite*> bindSpriteToSkeleton(QFSkeletonAnimation* skeleton, const std::vector<std::string>& images,
                                            std::vector<std::string>& bones, int count, Vec2 offset);

/// The numbers `from` to `to`, both included, in random order.
std::vector<int> getShuffleVector(int from, int to);
/// As `QFUtils::split`, but the empty text has no pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);

}  // namespace HVUtils
}  // namespace glim
