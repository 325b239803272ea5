#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/Player.h"

namespace glim {

/// Plays as a toddler does, and lets happen all that a phone does. The same seed gives the same mischief.
///
/// It prefers what takes touches and drags things onto other things, so that it gets far into a game.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : m_player(player), m_random(seed) {}

    /// Returns early when the game has gone to the map from another scene. All fingers are up afterwards.
    void playFor(double seconds);
    /// Closes what is open and goes home, by the back key and by taps alone. False when the game is stuck.
    bool findTheMap();

    /// What it has the Java side answer out of the blue. A scene that waits for a photo takes any of them for its
    /// path, so each may be asked for as a file.
    static std::vector<std::string> strayAnswers();

private:
    struct Mischief {
        int weight;
        void (Monkey::*make)();
    };

    void tap();
    void doubleTap();
    void dragOntoSomething();
    void scribble();
    void flick();
    void fumbleWithAnotherFinger();
    void idle();
    void look();
    void pressKey();
    void takePhoto();
    void putAway();
    void changeTheDate();
    void answerOutOfTheBlue();

    Vec2 anywhere();
    Vec2 somethingToTouch();
    Vec2 somethingInView();
    bool chance(float probability) { return m_random.unit() < probability; }

    Player& m_player;
    Random m_random;
    /// Finger 0 makes whole gestures; the others come and go in between.
    std::array<bool, 3> m_isDown{};
};

}  // namespace glim
