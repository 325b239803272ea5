/*
 * Fades between two scenes with two black veils, each taking half the time. The transition is
 * itself a running scene that draws the previous one under a darkening veil. It then puts an
 * opaque veil on the next scene and hands that scene to the director.
 */
#include "engine/scene/FadeTransition.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

namespace glim {
namespace {

Node* addVeil(Scene& scene, std::uint8_t opacity) {
    Node* veil = ColorLayer::create(withAlpha(kBlack, opacity));
    veil->setGlobalZOrder(std::numeric_limits<float>::max());
    scene.addChild(veil);
    return veil;
}

}  // namespace

// The previous scene is read here, so the transition has to be made while that scene is still
// running.
FadeTransition::FadeTransition(double seconds, Scene* next)
    : m_halfSeconds(seconds / 2), m_previous(director().getRunningScene()), m_next(next) {}

FadeTransition* FadeTransition::create(double seconds, Scene* next) {
    return next ? make<FadeTransition>(seconds, next) : nullptr;
}

void FadeTransition::onEnter() {
    Scene::onEnter();
    addVeil(*this, 0)->runAction(sequence(fadeIn(m_halfSeconds), call([this] { revealNext(); })));
}

void FadeTransition::draw(Renderer& renderer, const Transform& toWorld) {
    // The old scene has already left the stage, so it is only drawn, not entered again.
    if (m_previous) m_previous->visit(renderer, toWorld);
}

void FadeTransition::revealNext() {
    // This fade waits until the next scene enters, because runScene only stores that scene while
    // the transition is running.
    addVeil(*m_next, 255)->runAction(sequence(fadeOut(m_halfSeconds), removeSelf()));
    director().runScene(m_next);
}

}  // namespace glim
