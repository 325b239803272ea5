#pragma once

#include "engine/scene/Node.h"

namespace glim {

/// A container as large as the window. It is placed by its corner, and turns and scales about its middle.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

}  // namespace glim
