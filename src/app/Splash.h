#pragma once

#include "engine/scene/Layer.h"

namespace glim {

class Scene;

/// The pause between the launch and the first curtain. Its scene stays the running one for the whole run: every play
/// scene is a node that `Loading` puts under it.
class Splash : public Layer {
public:
    static Scene* createScene();
    void onEnterTransitionDidFinish() override;

private:
    static void gotoMain();
};

}  // namespace glim
