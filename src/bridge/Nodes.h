#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Geometry.h"

namespace glim {

class Node;
class Scene;

/// Questions about a node's place in its tree. `playParticle` is in framework/Particles.h.
namespace QFUtils {

/// The axis-aligned box around the node's bounding box, in world space.
Rect calculateAABBInWorld(Node* node);
Rect combineAABBInWorld(const Rect& rect, Node* node);
/// The zero rectangle for no nodes; a null ends the list.
Rect combineAABBInWorld(std::initializer_list<Node*> nodes);

/// Changes the anchor and keeps an unrotated node where it is.
void setNodeAnchorPoint(Node* node, Vec2 anchor);
/// The same under any rotation and skew.
void setNodeAnchorPoint2(Node* node, Vec2 anchor);

/// The node keeps its place, size and angle on the screen, and its actions.
void moveToParent(Node& node, Node& newParent, int zOrder);

/// Both try the direct children first, and then each child's subtree in turn.
Node* findChildByTag(Node* node, int tag);
Node* findChildByNameStartWith(Node* node, std::string_view prefix);

/// Products and sums over the node and its ancestors.
Vec2 getNodeToWorldScale(const Node* node);
float getNodeToWorldRotation(const Node* node);
Vec2 getNodeToWorldRotationXY(const Node* node);
/// Whether the node and all its ancestors are visible; true for null.
bool isVisibleInParent(const Node* node);

/// Replaces the running scene, through a fade unless that takes no time. `scene` may itself be a transition.
void showScene(Scene* scene, float fadeSeconds = 0);

}  // namespace QFUtils
}  // namespace glim
