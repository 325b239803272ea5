#pragma once

#include <utility>

#include "framework/QFBase.h"

namespace glim {

/// An engine node and `QFBase` as one object. By default its content is what the engine node covers.
template <class EngineNode>
class FrameworkNode : public EngineNode, public QFBase {
public:
    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override {
        doOnExit();
        EngineNode::onExit();
    }

    /// Holds decoration that is drawn above the node itself and below its children of z 0 and up, without being one
    /// of them. It is made on first use.
    Node* getProtectedNode() {
        if (!hasProtectedNode()) {
            Node* holder = Node::create();
            holder->setCascadeColorEnabled(true);
            holder->setCascadeOpacityEnabled(true);
            this->setBackdrop(holder);
        }
        return this->getBackdrop();
    }

    bool hasProtectedNode() const { return this->getBackdrop() != nullptr; }

    Rect getContentRectInNode() const override { return this->getLocalBounds(); }
    Rect getContentRectInWorld() const override { return this->getWorldBoundingBox(); }
    Size getContentScaleSize() const override { return this->getContentSize() * this->getScale(); }

protected:
    template <class... Args>
    explicit FrameworkNode(Args&&... args)
        : EngineNode(std::forward<Args>(args)...), QFBase(static_cast<Node&>(*this)) {}

    /// Gives `copy` clones of the children and of what the protected node holds.
    void cloneContentTo(FrameworkNode& copy, bool copyTouch, bool clonePlainChildren) {
        if (hasProtectedNode())
            cloneSubNodes(getProtectedNode(), copy.getProtectedNode(), copyTouch, clonePlainChildren);
        cloneSubNodes(this, &copy, copyTouch, clonePlainChildren);
    }
};

}  // namespace glim
