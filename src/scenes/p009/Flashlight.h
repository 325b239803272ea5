#pragma once

#include <array>

#include "game/base/PBase.h"

namespace glim {

class Darkness;

/// The dark over the wood, the hamster who holds the torch, and the light that the player drags about.
///
/// There are two hamsters in step: the layout's in the lit wood, and his twin who is part of the dark.
class Flashlight {
public:
    static constexpr const char* kHamster = "game/skeleton/p009/mouse/mouse";

    struct Listener {
        /// Called before the light jumps to the finger.
        Callback onTouched;
        Callback onReleased;
    };

    explicit Flashlight(PBase& scene) : m_scene(scene) {}

    /// False when a picture, the hamster or one of his pupils is missing.
    bool init(Listener listener);

    /// The hamster steps out of the dark; `onReady` is the moment for the light.
    void introduceHamster(Callback onReady);
    /// The light grows where it last was, and then takes touches.
    void switchOn();
    void switchOff();
    /// Moves the light and the lamps as the torch has swayed since the last step.
    void followTorch();

    /// The hamster looks along `offset`, the more so the longer it is.
    void eyeAnimation(Vec2 offset);
    void stopEyeAnimation() { eyeAnimation({}); }

    Rect getSpotInWorld() const;
    Darkness& darkness() const { return *m_darkness; }

private:
    bool initHamsters();
    void initTouches(Listener listener);
    /// A copy of a layout sprite on the sheet of darkness, at `z` on it.
    Node* copyIntoDark(std::string_view name, int z);
    Vec2 getTorchTip() const;
    void moveSpotTo(Vec2 point);
    void aimBeam();

    PBase& m_scene;
    Darkness* m_darkness = nullptr;
    QFLayer* m_touchLayer = nullptr;
    QFSprite* m_spot = nullptr;
    QFSprite* m_beam = nullptr;
    QFSkeletonAnimation* m_hamster = nullptr;
    QFSkeletonAnimation* m_darkHamster = nullptr;
    Node* m_darkBranch = nullptr;
    Node* m_lamp = nullptr;
    Node* m_darkLamp = nullptr;
    std::array<Vec2, 2> m_eyeRest;
    Vec2 m_lastTorchTip;
    Vec2 m_lampReference;
};

}  // namespace glim
