/*
 * Keeps the running scene and a waiting one, and maps design points to surface pixels. Both size
 * setters end in fitViewport, whose centred viewport convertToWorld later inverts. While a scene
 * runs, runScene only stores the new one; switchToNextScene then takes the old scene through exit
 * and clean-up before the new one enters.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/text/FontCache.h"

namespace glim {

Director::~Director() {
    clearStage();
}

void Director::setDesignResolution(Size design) {
    m_designSize = design;
    // The design's width plays no part here. A surface of 1920 x 1080 with a design height of 640
    // gives ceil(1137.78) = 1138 points.
    m_visibleSize = {std::ceil(m_surfaceSize.width * design.height / m_surfaceSize.height), design.height};
    fitViewport();
}

void Director::setSurfaceSize(Size pixels) {
    if (pixels.isEmpty()) return;
    m_surfaceSize = pixels;
    // Until a design resolution is set, one point is one pixel.
    if (m_designSize.isEmpty()) m_visibleSize = pixels;
    fitViewport();
}

void Director::fitViewport() {
    const float scale =
        std::min(m_surfaceSize.width / m_visibleSize.width, m_surfaceSize.height / m_visibleSize.height);
    // A rounding error must not leave a bar of one pixel.
    const auto fit = [scale](float points, float pixels) {
        // In the case of 1138 x 640 points on 1920 x 1080 pixels, the scale of 1.6872 gives a
        // height of about 1079.8, which is taken as the full 1080.
        return pixels - points * scale < 2 ? pixels : std::round(points * scale);
    };
    const Size size{fit(m_visibleSize.width, m_surfaceSize.width), fit(m_visibleSize.height, m_surfaceSize.height)};
    const Vec2 margin = m_surfaceSize.center() - size.center();
    m_viewport = {Vec2(std::floor(margin.x), std::floor(margin.y)), size};
}

Vec2 Director::convertToWorld(Vec2 pixel) const {
    const Vec2 inViewport = pixel - m_viewport.origin();
    return {inViewport.x * m_visibleSize.width / m_viewport.width,
            inViewport.y * m_visibleSize.height / m_viewport.height};
}

Scene* Director::getRunningScene() const {
    return m_scene;
}

void Director::runScene(Scene* scene) {
    m_nextScene = scene;
    if (!m_scene) switchToNextScene();
}

void Director::switchToNextScene() {
    if (!m_nextScene) return;
    // Moved out first because clearStage empties m_nextScene. The local reference also keeps the
    // scene alive through its own entry calls.
    const Ref<Scene> next = std::move(m_nextScene);
    clearStage();
    m_scene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::clearStage() {
    m_nextScene = nullptr;
    if (!m_scene) return;
    m_scene->onExitTransitionDidStart();
    m_scene->onExit();
    m_scene->cleanup();
    m_scene = nullptr;
}

void Director::purgeCachedData() {
    // Frames hold their textures, so they go first.
    service<SpriteFrameCache>().removeUnused();
    service<TextureCache>().removeUnused();
    service<FontCache>().removeUnused();
}

}  // namespace glim
