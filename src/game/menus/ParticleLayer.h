#pragma once

#include <array>

#include "framework/QFLayer.h"

namespace glim {

class QFSprite;

/// Four buttons for the top of the screen, each of which switches a shower of particles on and off.
class ParticleLayer : public QFLayer {
public:
    static constexpr int kEffects = 4;

    /// The caller adds it to the scene. The buttons wait above the screen. Null when its layout is missing.
    static ParticleLayer* create() { return makeWithInit<ParticleLayer>(); }
    bool init() override;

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
