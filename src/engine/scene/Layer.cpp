/*
 * Takes a layer's size from the director's visible area once, at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace glim {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(visibleSize());
}

}  // namespace glim
