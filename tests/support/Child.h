#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/EngineTest.h"
#include "support/Player.h"

namespace glim {

/// A player with a child's patience, for tests: it waits for what it wants to touch, and when that never comes it
/// throws, which ends the test with the reason.
class Child : public Player {
public:
    using Player::drag;
    using Player::Player;
    using Player::tap;

    /// Steps until `condition` holds.
    void await(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 30);
    void awaitScene(GameNumber number, double limitSeconds = 30);
    /// Steps until the target can be touched and has all but come to rest.
    Node& awaitTouchable(std::string_view target, double limitSeconds = 30);

    /// The target, shown or not.
    static Node& node(std::string_view target);
    template <class T>
    static T& nodeAs(std::string_view target) {
        return dynamic_cast<T&>(node(target));
    }
    static bool sees(std::string_view target);
    /// The middle of the touch area.
    static Vec2 middleOf(Node& node) { return touchAreaOf(node).center(); }
    static Vec2 middleOf(std::string_view target) { return middleOf(node(target)); }

    void tap(std::string_view target);
    /// From the middle of the target until the finger is at `to`.
    void drag(std::string_view target, Vec2 to, double seconds = 0.5);
    /// Picks the target up and moves the finger until the target's own position is at `to`, or it is taken away.
    /// The finger stays down.
    void carry(std::string_view target, Vec2 to);
    /// The same, and lets go.
    void put(std::string_view target, Vec2 to);

    /// Goes straight to a scene, past the splash and the map.
    void enter(GameNumber number, void* data = nullptr);
    /// Taps the skip button of the talk before a game, and waits until the talk has gone.
    void skipTalk();
    /// Takes a photo with the scene's camera button and closes the dialog again.
    void takePhotoAndClose();
    /// Says yes to the question whether to enter the photo contest, and lets the answer arrive.
    void agreeToContest();
    /// Waits for the star dialog and then for the map, and gives the stars that were awarded.
    int collectStars();

    /// When the environment variable GLIMMERDALE_SHOTS names a folder, saves the screen there under `label`.
    void look(std::string_view label);
};

/// A test that plays a scene at the narrowest, the usual and the widest size, and in which no load may fail.
///
///     using DressUp = PlayTest;
///     TEST_P(DressUp, ...) { child.enter(GameNumber::P001Dress); ... }
///     PLAY_AT_EVERY_SIZE(DressUp);
class PlayTest : public testing::TestWithParam<Size> {
protected:
    explicit PlayTest(ValueMap settings = {});
    void TearDown() override;

    Child child;
};

std::string nameOfSize(const testing::TestParamInfo<Size>& info);

#define PLAY_AT_EVERY_SIZE(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Size(1024, 768), Size(1363, 768), Size(2400, 1080)), nameOfSize)

/// Checks that the camera, the home button and the back key each leave a working game. `playHalfway` enters the scene
/// and plays into the middle of it; `playOn` goes on from there after the photo.
void expectToSurviveInterruptions(const std::function<void(Child&)>& playHalfway,
                                  const std::function<void(Child&)>& playOn);

}  // namespace glim
