/*
 * Measures nodes in world space, corrects their position when the anchor or parent changes, and
 * searches their subtrees. World values come from the parent chain, so they hold only until the
 * node or an ancestor changes.
 */
#include "bridge/Nodes.h"

#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Scene.h"

namespace glim::QFUtils {
namespace {

// The start node itself is not tested. The first child's whole subtree is searched before the
// second's, so a deep match there wins over a shallower one further on.
template <class Predicate>
Node* findBelow(const Node& node, const Predicate& matches) {
    for (Node* child : node.getChildren())
        if (matches(*child)) return child;
    for (const Node* child : node.getChildren())
        if (Node* found = findBelow(*child, matches)) return found;
    return nullptr;
}

}  // namespace

Rect calculateAABBInWorld(Node* node) {
    const Rect box = node->getBoundingBox();
    // The bounding box is in the parent's space, so the parent's transform applies, not the node's
    // own.
    return node->getParent() ? node->getParent()->getNodeToWorldTransform().apply(box) : box;
}

Rect combineAABBInWorld(const Rect& rect, Node* node) {
    return rect.united(calculateAABBInWorld(node));
}

Rect combineAABBInWorld(std::initializer_list<Node*> nodes) {
    Rect box;
    // The first box replaces the zero rectangle, which could otherwise stretch the result to the
    // origin.
    for (auto node = nodes.begin(); node != nodes.end() && *node; ++node)
        box = node == nodes.begin() ? calculateAABBInWorld(*node) : combineAABBInWorld(box, *node);
    return box;
}

void setNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 before = node->getAnchorPointInPoints();
    node->setAnchorPoint(anchor);
    const Vec2 shift = node->getAnchorPointInPoints() - before;
    // For a node 100 wide at scale 2, moving the anchor from 0 to 0.5 shifts it 50 points, so x
    // grows by 100.
    node->setPosition(node->getPosition() + Vec2(shift.x * node->getScaleX(), shift.y * node->getScaleY()));
}

void setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    // Taken before the anchor changes: it tells where the new anchor point lies in the parent now,
    // and that becomes the position.
    const Transform toParent = node->getNodeToParentTransform();
    node->setAnchorPoint(anchor);
    if (!node->isIgnoreAnchorPointForPosition()) node->setPosition(toParent.apply(node->getAnchorPointInPoints()));
}

void moveToParent(Node& node, Node& newParent, int zOrder) {
    // Measured before detaching, as these walk the old parent chain. World scale 3 under a parent
    // of 2 gives 1.5; rotations 90 and 30 give 60.
    const Vec2 scale = getNodeToWorldScale(&node);
    const Vec2 parentScale = getNodeToWorldScale(&newParent);
    const float rotation = getNodeToWorldRotation(&node) - getNodeToWorldRotation(&newParent);
    if (node.getParent()) node.setPosition(newParent.convertToNodeSpace(node.getWorldPosition()));

    node.removeFromParent(false);
    // Scales of zero cannot be divided by, so the node then keeps its own.
    if (parentScale.x != 0 && parentScale.y != 0) node.setScale(scale.x / parentScale.x, scale.y / parentScale.y);
    node.setRotation(rotation);
    newParent.addChild(&node, zOrder);
}

Node* findChildByTag(Node* node, int tag) {
    return node ? findBelow(*node, [tag](const Node& child) { return child.getTag() == tag; }) : nullptr;
}

Node* findChildByNameStartWith(Node* node, std::string_view prefix) {
    return node ? findBelow(*node, [prefix](const Node& child) { return child.getName().starts_with(prefix); })
                : nullptr;
}

Vec2 getNodeToWorldScale(const Node* node) {
    Vec2 scale(1, 1);
    for (; node; node = node->getParent()) scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
    return scale;
}

float getNodeToWorldRotation(const Node* node) {
    return getNodeToWorldRotationXY(node).x;
}

Vec2 getNodeToWorldRotationXY(const Node* node) {
    Vec2 rotation;
    for (; node; node = node->getParent()) rotation += {node->getRotationSkewX(), node->getRotationSkewY()};
    return rotation;
}

bool isVisibleInParent(const Node* node) {
    return !node || node->isShown();
}

void showScene(Scene* scene, float fadeSeconds) {
    director().runScene(fadeSeconds == 0 ? scene : FadeTransition::create(fadeSeconds, scene));
}

}  // namespace glim::QFUtils
