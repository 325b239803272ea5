#include "scenefile/LayoutSetters.h"

#include "framework/QFBase.h"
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

void adoptListItems(Node&) {}

void startListAtTop(Node&, JsonNodeType) {}

void walkLayoutNodes(LayoutJson node, const std::function<bool(LayoutJson)>& visit, int depth) {
    if (depth > kDeepestLayoutNode || !visit(node)) return;
    for (const LayoutJson child : node["Children"]) walkLayoutNodes(child, visit, depth + 1);
}

}  // namespace glim
