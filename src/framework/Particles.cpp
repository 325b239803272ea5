/*
 * Builds a particle effect from its file and hangs it under a parent, with place, scale and
 * rotation set before it joins the tree; without a parent nothing is created.
 */
#include "framework/Particles.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/QFBase.h"

namespace glim::QFUtils {
namespace {

Vec2 centerOf(const Node& node) {
    const auto* frameworkNode = dynamic_cast<const QFBase*>(&node);
    return frameworkNode ? frameworkNode->getContentRectInNode().center() : node.getContentSize().center();
}

}  // namespace

ParticleSystem* playParticle(const std::string& plist, Node* parent, int zOrder, bool autoRemove, bool centerInParent,
                             Vec2 position, float scale, float rotation) {
    ParticleSystem* effect = parent ? ParticleSystem::create(plist) : nullptr;
    if (!effect) return nullptr;
    effect->setAutoRemoveOnFinish(autoRemove);
    // Both choices are in the parent's own space; with centerInParent set, the position passed in
    // is ignored.
    effect->setPosition(centerInParent ? centerOf(*parent) : position);
    effect->setScale(scale);
    effect->setRotation(rotation);
    effect->setName(plist);
    parent->addChild(effect, zOrder);
    return effect;
}

}  // namespace glim::QFUtils
