#pragma once

#include <array>

#include "app/GameNumber.h"
#include "framework/QFLayer.h"

namespace glim {

class QFSprite;

/// Four buttons for the top of the screen, each of which switches a shower of particles on and off.
class ParticleLayer : public QFLayer {
public:
    static constexpr int kEffects = 4;

    /// For the scene of that number, which adds it. The buttons wait above the screen. Null when its layout is missing.
    static ParticleLayer* create(GameNumber scene) { return makeWithInit<ParticleLayer>(scene); }
    /// Every scene gets the same four effects.
    virtual bool init(GameNumber scene);

    /// After every tap that has switched an effect.
    Callback onParticleClicked;

    void show();
    /// Spreads the buttons evenly between two x of the world.
    void resetParticleButtonsPosition(bool animated, float left, float right);
    void setParticleButtonsVisible(bool visible);
    int clickedCountOfDifferentParticles() const;
    /// Effects are numbered from 1. One that is switched off and not hidden dies away.
    void setParticle(int number, bool on, bool hideWhenOff);

private:
    struct Toggle {
        QFSprite* button = nullptr;
        Node* effects = nullptr;
        bool used = false;
    };

    void clickedIcon(int number);

    std::array<Toggle, kEffects> m_toggles;
};

}  // namespace glim
