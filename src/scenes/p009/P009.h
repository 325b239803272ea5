#pragma once

#include <vector>

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p009/Animal.h"
#include "scenes/p009/Flashlight.h"
#include "scenes/p009/Homecoming.h"
#include "scenes/p009/IconBar.h"

namespace glim {

/// The flashlight search. One animal at a time roams the dark wood; the player finds it with the hamster's torch, taps
/// it, and carries it to its icon. When six are home, day breaks.
class P009 : public SceneOf<P009, GameNumber::P009HamsterSpy, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p009_hamsterspy.json";
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    /// Fades the current animal's own sound in; or out, and then in afresh.
    void animationSound(bool on);

protected:
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    enum class State { Starting, Searching, Caught, AllHome, Finished };

    bool initAnimal();
    void listenTo(QFSkeletonAnimation& figure);
    void beginSceneAnimation();
    void playStartEffects();

    void beginSearch();
    void refreshAnimal();
    void onLightTouched();
    void startHints();

    bool onAnimalTouchBegin(const QFTouchEvent& event);
    void onAnimalTouchEnd();
    void catchAnimal();
    void onAnimalPlaced();

    void gameFinish();
    void onMaskFaded();

    Flashlight m_flashlight{*this};
    search::Homecoming m_homecoming{*this, m_flashlight};
    search::IconBar m_bar;
    /// Those that are still to be brought home.
    std::vector<search::Animal> m_animals;
    /// The one of them that is roaming or caught.
    search::Animal* m_current = nullptr;
    State m_state = State::Starting;
    /// Whether the current animal was in the light when the finger last went down.
    bool m_inLight = false;
};

}  // namespace glim
