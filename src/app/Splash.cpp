/*
 * Holds a scene of its own for 1.5 seconds, counted from the end of its enter transition, and then
 * asks `Loading` for the main map.
 */
#include "app/Splash.h"

#include "app/Loading.h"
#include "engine/scene/Scene.h"

namespace glim {
namespace {

constexpr double kSplashSeconds = 1.5;

}  // namespace

Scene* Splash::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(make<Splash>());
    return scene;
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("gotoMain", kSplashSeconds, gotoMain);
}

void Splash::gotoMain() {
    Loading::gotoScene(GameNumber::P012Main);
}

}  // namespace glim
