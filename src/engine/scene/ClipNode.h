#pragma once

#include "engine/scene/Node.h"

namespace glim {

/// Shows only what its children draw within its content size; when it is turned, within the upright box around that.
class ClipNode : public Node {
public:
    static ClipNode* create(Size size);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
};

}  // namespace glim
