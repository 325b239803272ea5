#pragma once

#include "engine/scene/Node.h"

namespace glim {

class ParticleSystem;
class PBase;
class QFSkeletonAnimation;
class QFSprite;

/// The witch, who comes on the very first visit: she rises at the right edge, says her line, and vanishes in smoke.
class Witch {
public:
    explicit Witch(PBase& scene) : m_scene(scene) {}

    void initWitch();
    /// `onGone` runs when the smoke has begun to clear.
    void showWitch(float delay, Callback onGone);

private:
    void witchSpeak(int line);
    void hideWitch(float delay);
    void vanish();

    PBase& m_scene;
    Callback m_onGone;

    // All of these go with the stage, some seconds after she has left.
    Node* m_stage = nullptr;
    Node* m_gloom = nullptr;
    QFSkeletonAnimation* m_witch = nullptr;
    QFSkeletonAnimation* m_bubble = nullptr;
    QFSprite* m_words = nullptr;
    ParticleSystem* m_aura = nullptr;
    ParticleSystem* m_smoke = nullptr;
    ParticleSystem* m_spell = nullptr;
};

}  // namespace glim
