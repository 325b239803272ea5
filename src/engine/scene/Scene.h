#pragma once

#include "engine/scene/Layer.h"

namespace glim {

/// The root of everything on the stage.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace glim
