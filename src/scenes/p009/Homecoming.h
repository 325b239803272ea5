#pragma once

#include "game/base/PBase.h"

namespace glim {

class Flashlight;

namespace search {

class Animal;

/// The way of a caught animal: to the middle of the screen, and from there, by the player's finger, into its icon.
class Homecoming {
public:
    Homecoming(PBase& scene, Flashlight& flashlight) : m_scene(scene), m_flashlight(flashlight) {}

    /// `animal` must last until `onPlaced` is called.
    void begin(Animal& animal, Callback onPlaced);
    /// False while the animal is on its way to the middle or into its icon.
    bool awaitsFinger() const { return m_awaitsFinger; }

    // For as long as it awaits the finger.
    void pickUp(const QFTouchEvent& event);
    void drag(const QFTouchEvent& event);
    void letGo();

private:
    void onAnimalCaught();
    void onAnimalReturned();
    void settleInIcon();
    void playIconEffects();

    void showAnimalTip(bool withSound);
    void showWayToIcon();
    void showAnimalTipLater();
    void stopAnimalTip();

    bool isOverIcon() const;
    void lightIcon(bool lit);
    QFSkeletonAnimation& figure() const;
    Rect screen() const;

    PBase& m_scene;
    Flashlight& m_flashlight;
    Animal* m_animal = nullptr;
    Callback m_onPlaced;
    bool m_awaitsFinger = false;
    bool m_iconLit = false;
};

}  // namespace search
}  // namespace glim
