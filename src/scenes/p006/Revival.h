#pragma once

#include "game/play/PlayScene.h"

namespace glim {

/// The wand is waved over the garden until the tree comes back to life.
class Revival {
public:
    /// `onRevived` runs a little before the tree has finished growing.
    Revival(PlayScene& scene, Callback onRevived);

    void offerWand();

private:
    void wave();
    void stopMagic();
    void revive();
    void bringSpring(float seconds);

    PlayScene& m_scene;
    Callback m_onRevived;
    QFSprite* m_wand;
    ParticleSystem* m_sparkle = nullptr;
    /// The steps of all drags together.
    int m_moves = 0;
};

}  // namespace glim
