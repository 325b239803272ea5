#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace glim {

class Scene;

/// Holds the running scene and maps design points onto the surface, as `director()`.
class Director {
public:
    ~Director();

    /// Fixes the visible height at the design's; the visible width follows the surface's aspect from then on.
    void setDesignResolution(Size design);
    Size getDesignSize() const { return m_designSize; }
    /// The window in design points. Its origin is always (0, 0).
    Size getVisibleSize() const { return m_visibleSize; }

    /// The surface in pixels. When its aspect changes later, the picture keeps its own and is centred.
    void setSurfaceSize(Size pixels);
    Size getSurfaceSize() const { return m_surfaceSize; }
    /// The pixels that the visible area covers, from the surface's bottom left.
    Rect getViewport() const { return m_viewport; }
    float getPixelsPerPoint() const { return m_viewport.height / m_visibleSize.height; }
    /// From a pixel of the surface.
    Vec2 convertToWorld(Vec2 pixel) const;

    Scene* getRunningScene() const;
    /// The first scene enters at once; a later one replaces the running one at the start of the next step.
    void runScene(Scene* scene);

    /// While the loop is stopped the engine takes no steps.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// Asks the host to end the main loop.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// Drops the textures, sprite frames and fonts that nothing uses.
    void purgeCachedData();

    /// For the engine: puts a waiting scene on the stage.
    void switchToNextScene();
    /// For the engine: takes the running scene off the stage and cleans it up.
    void clearStage();

private:
    void fitViewport();

    Size m_surfaceSize{1, 1};
    Size m_designSize;
    Size m_visibleSize{1, 1};
    Rect m_viewport{0, 0, 1, 1};
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    bool m_animating = true;
    bool m_ended = false;
};

inline Director& director() {
    return service<Director>();
}

inline Size visibleSize() {
    return director().getVisibleSize();
}

inline Rect visibleRect() {
    return {Vec2(), visibleSize()};
}

}  // namespace glim
