/*
 * Lets a test play by the names of things on the screen. A gesture by name waits in
 * awaitTouchable, takes the middle of the touch area and passes that point to the gestures of the
 * base class. The waits in await poll through waitUntil, which steps the game between polls, so
 * game time passes only inside these calls. When a wait runs out, giveUp throws with the scene's
 * number and what was missing. PlayTest and expectToSurviveInterruptions build on this and fail
 * when the recorder lists a missing load.
 */
#include "support/Child.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "bridge/JavaHost.h"
#include "bridge/JavaProtocol.h"
#include "game/photo/SavePhotoLayer.h"
#include "game/photo/Sharing.h"
#include "game/progress/HandOver.h"
#include "game/talk/NpcTalking.h"

namespace glim {
namespace {

/// In points a step. A hovering thing is slower than this; one that slides in or goes home is faster.
constexpr float kRestingSpeed = 1;
// Calm steps needed in a row. One would not do, as a thing that turns round at the end of a swing
// hardly moves for a moment.
constexpr int kRestingSteps = 3;
constexpr float kCarrySpeed = 20;

[[noreturn]] void giveUp(std::string_view what) {
    throw std::runtime_error(fmt::format("in scene {}, waited in vain for {}", toInt(Player::scene()), what));
}

}  // namespace

void Child::await(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
    if (waitUntil(condition, limitSeconds)) return;
    // The picture is taken before the throw, while the screen still shows what the wait ended on.
    look("gave-up");
    giveUp(what);
}

void Child::awaitScene(GameNumber number, double limitSeconds) {
    if (!waitForScene(number, limitSeconds)) giveUp(fmt::format("scene {}", toInt(number)));
}

// `last` and `rested` outlive the single poll, so the calm steps add up. Positions 100, 104,
// 104.5, 104.6 and 104.6 give distances 4, 0.5, 0.1 and 0, hence counts 0, 1, 2 and 3, and the
// last one is ready.
Node& Child::awaitTouchable(std::string_view target, double limitSeconds) {
    Vec2 last;
    int rested = 0;
    const auto isReady = [&] {
        Node* found = find(target);
        if (!found || isLoading() || !isTouchable(*found)) return false;
        const Vec2 now = found->getWorldPosition();
        rested = now.distance(std::exchange(last, now)) < kRestingSpeed ? rested + 1 : 0;
        return rested >= kRestingSteps;
    };
    await(fmt::format("\"{}\" to be touchable", target), isReady, limitSeconds);
    // No step is taken after the poll that succeeded, so this second lookup still finds the
    // target.
    return *find(target);
}

// Does not wait. What `find` gives comes first, then the last of all matches, and with no match at
// all it throws.
Node& Child::node(std::string_view target) {
    if (Node* shown = find(target)) return *shown;
    const auto all = findAll(target);
    if (all.empty()) giveUp(fmt::format("\"{}\" to exist", target));
    return *all.back();
}

bool Child::sees(std::string_view target) {
    const Node* found = find(target);
    return found && found->isShown() && found->getDisplayedOpacity() > 0 &&
           visibleRect().intersects(found->getWorldBoundingBox());
}

void Child::tap(std::string_view target) {
    tap(middleOf(awaitTouchable(target)));
}

void Child::drag(std::string_view target, Vec2 to, double seconds) {
    drag(middleOf(awaitTouchable(target)), to, seconds);
}

// Steers by what is left between the target's position and `to`, not by the finger, so it does not
// matter where the target was gripped. If the target follows exactly, 50 points are covered in
// moves of 20, 20 and 10. The loop also ends when the target is gone or no longer touchable, and
// after 150 moves, which is 3000 points at most.
void Child::carry(std::string_view target, Vec2 to) {
    constexpr double kGripSeconds = 0.25;
    constexpr int kMostSteps = 150;

    const Weak<Node> held = &awaitTouchable(target);
    Vec2 finger = middleOf(*held);
    down(finger);
    wait(kGripSeconds);
    for (int i = 0; i < kMostSteps && held && isTouchable(*held); ++i) {
        const Vec2 rest = to - held->getWorldPosition();
        if (rest.length() < 1) break;
        // A finger cannot leave the screen. If the target would need that to arrive, it is held at
        // the edge until the steps run out.
        finger = visibleRect().clamp(finger + rest.normalized() * std::min(rest.length(), kCarrySpeed));
        move(finger);
    }
}

void Child::put(std::string_view target, Vec2 to) {
    carry(target, to);
    up();
}

void Child::enter(GameNumber number, void* data) {
    if (!goTo(number, data) || scene() != number) giveUp(fmt::format("scene {}", toInt(number)));
}

void Child::skipTalk() {
    tap("ui/skip.png");
    await("the talk to end", [] { return !findKind<NpcTalking>(); });
}

void Child::agreeToContest() {
    QFUtils::receiveAnswer(Sharing::kContestQuestion, "Y", AnswerType::kOrdinary);
    step(2);
}

void Child::takePhotoAndClose() {
    tap("button/camera.png");
    await("the photo dialog", [] { return findKind<SavePhotoLayer>() != nullptr; });
    wait(1);
    look("photo");
    tap("cancel");
    await("the photo dialog to close", [] { return !findKind<SavePhotoLayer>(); });
}

// The stars are read while the dialog is up, before the wait in which the scene may change to the
// map.
int Child::collectStars() {
    await("the star dialog", [] { return sees("star_skeleton"); });
    const int stars = MainEvents::getStarEvent().stars;
    wait(4);
    look("stars");
    awaitScene(GameNumber::P012Main);
    return stars;
}

// An image 1363 wide, taken in scene 4 as "stars", becomes 04-stars-1363.png. With the width in
// the name, runs of one test at several sizes do not overwrite each other.
void Child::look(std::string_view label) {
    const char* folder = std::getenv("GLIMMERDALE_SHOTS");
    if (!folder) return;
    const Image image = screen();
    image.save(fmt::format("{}/{:02}-{}-{}.png", folder, toInt(scene()), label, image.getWidth()));
}

PlayTest::PlayTest(ValueMap settings) : child({.harness = {.size = GetParam()}, .settings = std::move(settings)}) {}

void PlayTest::TearDown() {
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

// Google Test allows only letters, digits and underscores in the name of a parameter, hence the x.
std::string nameOfSize(const testing::TestParamInfo<Size>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

// All three rounds share one game, so `playHalfway` must be able to enter its scene again after it
// was left halfway through.
void expectToSurviveInterruptions(const std::function<void(Child&)>& playHalfway,
                                  const std::function<void(Child&)>& playOn) {
    Child child;
    playHalfway(child);
    child.tap("button/home.png");
    child.awaitScene(GameNumber::P012Main);

    playHalfway(child);
    child.key(Key::Back);
    child.awaitScene(GameNumber::P012Main);

    playHalfway(child);
    child.takePhotoAndClose();
    playOn(child);
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

}  // namespace glim
