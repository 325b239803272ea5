#pragma once

#include "engine/scene/Layer.h"

namespace glim {

class Scene;

/// Has the Java side play the opening movie, and then leads to the dress-up scene.
/// From the second run after installation on, the movie can be skipped.
class CGMovie : public Layer {
public:
    static Scene* createScene();
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void playCGMovie();
    void gotoNextScene();
};

}  // namespace glim
