/*
 * Holds small steps that work on a finished node or walk the raw layout. The action tag has two
 * homes, chosen by whether the node is a QFBase, and its getter and setter must agree on that
 * choice. The steps for lists test the node's class themselves, so they can be called for any
 * node.
 */
#include "scenefile/LayoutSetters.h"

#include "framework/QFBase.h"
#include "list/QFScrollLayer.h"
#include "scenefile/NestingChain.h"

namespace glim {

int actionTagOf(Node& node) {
    const QFBase* base = QFBase::convertToQFBase(&node);
    return base ? base->getAnimationActionTag() : node.getUserData();
}

void setActionTag(Node& node, int tag) {
    if (QFBase* base = QFBase::convertToQFBase(&node)) {
        base->setAnimationActionTag(tag);
    } else {
        node.setUserData(tag);
    }
}

Node* withCascades(Node* node) {
    if (!node) return nullptr;
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    return node;
}

void adoptListItems(Node& node) {
    // Passes on the clipping that the options have turned on, so that adopting the items keeps it.
    if (auto* list = dynamic_cast<QFScrollLayer*>(&node)) list->initWithSubNodes(list->isClipAreaEnabled());
}

void startListAtTop(Node& node, JsonNodeType type) {
    const auto* list = dynamic_cast<QFScrollLayer*>(&node);
    if (type != JsonNodeType::ListView || !list || list->isHScrollbox() || list->getChildren().empty()) return;

    const Node& first = *list->getChildren().front();
    // The top edge, with the anchor allowed for: at y 380, 100 high and anchored at 0.5 it is 430.
    // In a list 400 high the excess is 30, and every child moves down by 30.
    const float top = first.getPositionY() + first.getContentSize().height * (1 - first.getAnchorPoint().y);
    const float excess = top - list->getContentSize().height;
    if (excess <= 0) return;
    for (Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - excess);
        // The saved position has to follow, or it would still be the one before the shift.
        if (QFBase* base = QFBase::convertToQFBase(child)) base->saveCurrentPosition();
    }
}

void walkLayoutNodes(LayoutJson node, const std::function<bool(LayoutJson)>& visit, int depth) {
    // The depth limit keeps a deeply nested file from exhausting the stack.
    if (depth > kDeepestLayoutNode || !visit(node)) return;
    for (const LayoutJson child : node["Children"]) walkLayoutNodes(child, visit, depth + 1);
}

}  // namespace glim
