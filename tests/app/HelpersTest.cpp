/*
 * Puts a node on an empty stage, lets a helper animate, mark or move it, and checks what is left
 * once time has passed: transform, opacity, child count, callbacks or drawn pixels. addSquare
 * saves each square's properties as it places it, and the animations are measured against that
 * saved state. The waits fall inside or between the phases of an action, so a changed duration in
 * a helper also moves the moments checked here. The image hit test at the end works on a bare
 * Image and needs no stage.
 */
#include "app/AppTest.h"
#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "app/ParabolaMove.h"
#include "engine/actions/Actions.h"
#include "engine/io/FileSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFLayer.h"
#include "list/QFVScrollLayer.h"

namespace glim {
namespace {

using namespace HVActionHelper;
using namespace HVTipHelper;
using namespace HVUtils;

// Well inside the screen, so a node that must begin outside has to be moved there first, and a
// pixel read here falls on the square standing at this point.
constexpr Vec2 kHome{400, 300};

using Animations = AppTest;
using Utilities = AppTest;

class Hints : public AppTest {
protected:
    // The finger hints take their hand from this path. The fixture's constructor runs before each
    // test body, so the picture is there before the first hint asks for it.
    Hints() { addPicture("game/01_common/ui/finger_001.png", 40, 60); }
};

// A second call has to replace the running action, not add to it. If a helper took the half-played
// state for the node's home, the final position, scale or rotation would be off from the values
// that addSquare saved.
TEST_F(Animations, RestartedMidwayTheyStillEndAtHome) {
    const std::function<void(Node*)> animations[] = {
        [](Node* node) { playDeformationAction(node); },       [](Node* node) { playWhereaboutsAction(node); },
        [](Node* node) { playBounceAction(node, 1); },         [](Node* node) { playClockSwingAction(node, 2); },
        [](Node* node) { playJumpInSituAction(node, 40, 2); }, [](Node* node) { playBounceTip(node, 1); },
    };
    for (const auto& play : animations) {
        // The functions have no name to print, so a failure shows the index in the array. This
        // needs play to be a reference, since the address of a copy would give no index.
        SCOPED_TRACE(&play - animations);
        QFSprite* square = addSquare(kHome, 0.5f);
        // The whole transform is compared, so one check serves whether an animation moves, scales
        // or turns the node.
        const Transform atRest = square->getNodeToParentTransform();
        play(square);
        wait(0.15);
        EXPECT_NE(square->getNodeToParentTransform(), atRest);
        play(square);
        EXPECT_EQ(square->getNumberOfRunningActions(), 1);
        // Longer than each of the six lasts with the counts given above, so no action may be left.
        wait(4);
        EXPECT_EQ(square->getNumberOfRunningActions(), 0);
        EXPECT_TRUE(isNear(square->getPosition(), kHome));
        EXPECT_TRUE(isNear({square->getScaleX(), square->getScaleY()}, {0.5, 0.5}));
        EXPECT_EQ(square->getRotation(), 0);
    }
}

// Each side goes through one full visit: placed outside and disabled, moved in, enabled, moved out
// and removed.
TEST_F(Animations, ThingsComeInUntouchableAndLeaveByAnySide) {
    for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
        // The last step removes the sprite from the stage. The weak pointer turns false then,
        // where a plain one would dangle.
        const Weak<QFSprite> square = addSquare(kHome);
        bool arrived = false;
        // The callback records the enabled state at the moment it is called, so the helper must
        // enable the node before it calls back.
        const float seconds =
            playEaseMoveInScreenAction(square, side, kHome, 0.2f, [&] { arrived = square->isEnabled(); });
        EXPECT_FALSE(square->getWorldBoundingBox().intersects(visibleRect()));
        EXPECT_FALSE(square->isEnabled());
        wait(seconds + 0.05);
        EXPECT_TRUE(arrived);
        EXPECT_TRUE(isNear(square->getPosition(), kHome));

        playEaseMoveOutScreenAction(square, side, true);
        // Leaving begins from where the node stands; the call itself may not make it jump.
        EXPECT_TRUE(isNear(square->getPosition(), kHome));
        wait(0.6);
        EXPECT_FALSE(square);
    }
}

// The two animations overlap and would not end by themselves. Restoring has to stop them, bring
// the node back to its saved state, and put back the draw order as its last change.
TEST_F(Animations, RestoringEndsAnEndlessOneAndPutsTheNodeBackInItsLayerLast) {
    QFSprite* square = addSquare(kHome, 2);
    playBounceAction(square, kEndless);
    playSuspenAction(square);
    wait(7.4);
    // Shows that restoring begins from a scale in mid-bounce and not from one that is right by
    // chance.
    EXPECT_LT(square->getScale(), 2);
    square->setLocalZOrder(9);
    // No layer used here is -1, so a callback that never comes is told apart from one that sees
    // layer 0.
    int zAtEnd = -1;
    restoreNodeToSavedProperty(square, 0.5f, [&] { zAtEnd = square->getLocalZOrder(); });
    wait(0.4);
    // At 0.4 s of the 0.5 s the node still keeps the raised order, so it does not slip behind its
    // neighbours while it is moving back.
    EXPECT_EQ(square->getLocalZOrder(), 9);
    wait(1);
    EXPECT_EQ(zAtEnd, 0);
    EXPECT_TRUE(isNear(square->getPosition(), kHome));
    EXPECT_EQ(square->getScale(), 2);
}

TEST_F(Animations, AThrowHasABoundedSpeedAndDropsTheSameWhateverItsDuration) {
    // The second vector is the way covered in one second before the fall is taken off. With a
    // sideways part, x is brought to between 500 and 1000 and y is scaled along, which keeps the
    // direction: (200, 100) times 2.5 gives (500, 250), and (-2000, 500) is halved to (-1000,
    // 250). A throw straight down goes up at 500 instead.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 700}, {0, 700}},         {{0, -700}, {0, 500}},
                                           {{1500, 0}, {1000, 0}},       {{200, 100}, {500, 250}},
                                           {{-2000, 500}, {-1000, 250}}, {{700, 100}, {700, 100}}};
    float duration = 0;
    for (const auto& [given, flown] : cases) {
        Node* node = onStage(Node::create());
        // The durations run from 0.1 to 0.6 s while the position is always read after 1 s, so a
        // drop that depended on the duration would show.
        node->runAction(ParabolaMove::create(duration += 0.1f, given));
        wait(1);
        // 245 is half of 490 times one second squared, the fall under a constant pull of 490
        // points per second squared.
        EXPECT_TRUE(isNear(node->getPosition(), flown - Vec2(0, 245)));
    }
}

TEST_F(Animations, ACloudKeepsDriftingNearTheScreen) {
    Node* cloud = addSquare({50, 600});
    playCloudMoveAction(cloud);
    // Sixty rounds of 10 s make ten minutes, time enough for a cloud that stops or strays past the
    // 300-point margin to be noticed.
    for (int i = 0; i < 60; ++i) {
        const float before = cloud->getPositionX();
        wait(10);
        EXPECT_NE(cloud->getPositionX(), before);
        EXPECT_TRUE(visibleRect().expanded(300).contains(cloud->getPosition()));
    }
}

TEST_F(Animations, ANamedListShowsOnlyOnceThatItScrolls) {
    auto* list = onStage(QFVScrollLayer::create());
    const std::vector<std::string> cells(7, addPicture("cell.png", 100, 100));
    // Seven cells of 100 points in a window of 400 leave 300 to scroll, which is the distance
    // expected below.
    list->initWithItems(QFScrollItem::create(cells, 0, 0, 1), {0, 0, 100, 400});
    const Vec2 start = list->getPosition();

    // A list shown for the first time under a name returns a time above zero. The same name later
    // returns 0 and a call without a name plays again, so a caller can tell from the result
    // whether a demonstration is running.
    EXPECT_FLOAT_EQ(playScrollBarDemoAction(list, 1, "hats"), 0.5f);
    wait(0.9);
    EXPECT_TRUE(isNear(list->getPosition(), start + Vec2(0, 300)));
    // The user's scrolling stays paused for the whole demonstration and is released when the list
    // is back at its start.
    EXPECT_TRUE(list->isScrollPaused());
    wait(0.8);
    EXPECT_TRUE(isNear(list->getPosition(), start));
    EXPECT_FALSE(list->isScrollPaused());

    EXPECT_EQ(playScrollBarDemoAction(list, 1, "hats"), 0);
    EXPECT_GT(playScrollBarDemoAction(list, 1), 0);
}

// Three bounces contain a single second one, so one sound is due: none in the first 2.3 s and
// still just one after 8.3 s.
TEST_F(Hints, TheBounceSoundsEverySecondTime) {
    addSounds("Common:001");
    playBounceTip(addSquare(kHome), 3, true);
    wait(2.3);
    EXPECT_EQ(recorder().sounds().size(), 0u);
    wait(6);
    EXPECT_EQ(recorder().sounds().size(), 1u);
}

// The first drag is endless, and replacing it must also drop its callback. Both calls return the
// same hand, so a parent does not collect one hand per hint.
TEST_F(Hints, ANewDragReplacesThePendingOneOnTheSameHand) {
    int first = 0;
    int second = 0;
    QFSprite* hand = playFingerDragTip(&stage(), {0, 0}, {500, 0}, 1, kEndless, [&] { ++first; });
    EXPECT_EQ(playFingerDragTip(&stage(), {0, 0}, {0, 250}, 2, 2, [&] { ++second; }), hand);
    // Rotation counts clockwise and a drag to the right needs none, so a drag straight up turns
    // the hand by -90 degrees.
    EXPECT_EQ(hand->getRotation(), -90);
    wait(2.6);
    // The way of 250 points takes 2 s, so the hand is near its middle, at 125, one second after it
    // sets off. The tolerance of 10 allows for the step at which it is looked at.
    EXPECT_TRUE(isNear(hand->getPosition(), {0, 125}, 10));
    wait(30);
    EXPECT_EQ(first, 0);
    // The callback comes once for each of the two repeats.
    EXPECT_EQ(second, 2);
}

TEST_F(Hints, AHandThatWasJustStoppedShowsTheNextHint) {
    QFSprite* hand = playFingerTouchTip(&stage(), kHome, 1);
    wait(2.5);
    stopFingerDragTip(&stage());
    // There is no wait after the stop, so the hand may still be fading out. That fade must not go
    // on to hide the new hint.
    playFingerDragTip(&stage(), {0, 0}, {500, 0});
    wait(0.5);
    EXPECT_TRUE(hand->isVisible() && hand->getOpacity() == 255);

    // Now the fade runs to its end, and the next hint has to bring the hand back from opacity 0.
    stopFingerDragTip(&stage());
    wait(1);
    EXPECT_EQ(hand->getOpacity(), 0);
    playFingerTouchTip(&stage(), kHome, 1);
    EXPECT_TRUE(waitUntil([hand] { return hand->isVisible() && hand->getOpacity() == 255; }, 1));
}

TEST_F(Hints, APointingHandPokesAtAWorldPointFromItsSide) {
    // The target is a world point away from the square, so the result is compared in world points
    // too. From the right the hand pokes between 16 and 8 points off the target: x goes from 616
    // to 608.
    QFSprite* hand = playFingerPointTip(addSquare(kHome), Side::Right, {600, 100});
    EXPECT_TRUE(isNear(hand->getWorldPosition(), {616, 100}));
    EXPECT_TRUE(waitUntil([hand] { return isNear(hand->getWorldPosition(), {608, 100}); }, 0.5));
    stopFingerPointTip(hand->getParent());
    wait(4);
    EXPECT_EQ(hand->getOpacity(), 0);
}

// The second round fails if the opacity that the first one faded to is taken for the circle's own
// brightness.
TEST_F(Hints, ARippleLeavesNothingBehindAndIsAsBrightTheNextTime) {
    QFSprite* circle = addSquare(kHome);
    for (int round = 0; round < 2; ++round) {
        playCircleTip(circle, 0.6f);
        // The circle and its one ripple. After the stop the circle alone remains, hidden.
        EXPECT_EQ(stage().getChildrenCount(), 2);
        EXPECT_TRUE(waitUntil([circle] { return circle->isVisible() && circle->getOpacity() > 170; }, 1.1));
        wait(0.6);
        stopCircleTip(circle);
        wait(3);
        EXPECT_EQ(stage().getChildrenCount(), 1);
        EXPECT_FALSE(circle->isVisible());
    }
}

// The tool is disabled in flight whatever its state was, and gets that state back afterwards, so a
// tool that was disabled must not come out enabled.
TEST_F(Hints, AFlyInHoversAndGivesBackTheEnabledStateItFound) {
    for (const bool enabled : {true, false}) {
        QFSprite* tool = addSquare(kHome);
        tool->setEnabled(enabled);
        playMoveinScaleSupenTip(tool, Side::Right);
        wait(1);
        EXPECT_FALSE(tool->isEnabled());
        wait(1.4);
        EXPECT_EQ(tool->isEnabled(), enabled);
        // By 2.4 s the flight is over and the tool hovers, here 15 points above home. Stopping the
        // tip puts it back exactly.
        EXPECT_TRUE(isNear(tool->getPosition(), kHome + Vec2(0, 15), 1));
        stopPropertyTip(tool);
        EXPECT_EQ(tool->getPosition(), kHome);
    }
}

TEST_F(Utilities, ANodeChangesParentWithoutAJumpAndKeepsItsActions) {
    Node* from = addSquare(kHome, 2);
    Node* to = addSquare({900, 500}, 0.5f);
    from->setRotation(30);
    to->setRotation(-45);
    Node* node = Node::create();
    node->setPosition({10, 20});
    from->addChild(node, 7);
    bool called = false;
    // A later call on the same node replaces the earlier one, so this callback must never run.
    delayExecuteWithNode(node, 0.1f, [] { FAIL() << "replaced by the next call"; });
    delayExecuteWithNode(node, 0.2f, [&] { called = true; });
    // A point away from the node's origin also shows a wrong scale or rotation, which the node's
    // position alone would not.
    const Vec2 corner = node->convertToWorldSpace({30, 40});

    // The two parents differ in position, scale and rotation, so the node's own transform must
    // change to keep its place in the world. The pending delay has to outlive the move, or called
    // stays false.
    reorderNodeToOtherParent(node, to);
    EXPECT_EQ(node->getParent(), to);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_TRUE(isNear(node->convertToWorldSpace({30, 40}), corner));
    wait(0.3);
    EXPECT_TRUE(called);
}

TEST_F(Utilities, AnEffectPlaysAtHalfItsParentsSizeHoweverFarItsChildrenReach) {
    const std::string picture = addPicture("square.png", 100, 100);
    QFLayer* box = onStage(QFLayer::create());
    box->setContentSize({200, 100});
    box->setPosition(kHome);
    QFSprite* beyond = QFSprite::create(picture);
    beyond->setPosition({500, 300});
    box->addChild(beyond);
    // A scene is a layer of the screen's size, and it keeps nodes waiting hidden beyond the screen's edge.
    QFLayer* scene = onStage(QFLayer::create());
    QFSprite* parked = QFSprite::create(picture);
    parked->setPosition({2000, -200});
    parked->setVisible(false);
    scene->addChild(parked);

    // The expected middles are half of 200 by 100 and half of the screen's 1363 by 768. The far
    // children would shift them if the effect went by the bounding box.
    for (const auto& [parent, middle] : {std::pair<QFLayer*, Vec2>{box, {100, 50}}, {scene, {681.5f, 384}}}) {
        const ParticleSystem* effect = playParticle("particles/complete.plist", parent);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->getParent(), parent);
        EXPECT_EQ(effect->getPosition(), middle);
        EXPECT_EQ(effect->getLocalZOrder(), 200);
    }
}

TEST_F(Utilities, TheWhiteCoverHidesTheChangeAndGoes) {
    addSquare(kHome, 1, {255, 0, 0, 255});
    int stepsDone = 0;
    changeScene([&] { stepsDone = 1; }, [&] { stepsDone = 2; });
    wait(0.6);
    EXPECT_EQ(stepsDone, 1);
    // The first step has run and the red square is fully covered, so whatever that step changes is
    // not seen.
    EXPECT_TRUE(looksLike(pixel(kHome), {255, 255, 255, 255}));
    wait(1);
    EXPECT_EQ(stepsDone, 2);
    EXPECT_EQ(stage().getChildrenCount(), 1);
}

TEST_F(Utilities, AMovingNodeTurnsItsFaceForward) {
    Node* fish = addSquare(kHome);
    fish->runAction(moveBy(0.5, {0, 100}));
    // Side::Top names the side of the picture that is its front: moving up needs no turn, moving
    // right needs 90 degrees clockwise.
    updateAngleWhenMove(fish, "fish", Side::Top, 1);
    wait(0.3);
    EXPECT_NEAR(fish->getRotation(), 0, 0.01);
    fish->stopAllActions();
    fish->runAction(moveBy(0.5, {100, 0}));
    updateAngleWhenMove(fish, "fish", Side::Top, 1);
    // The move ends after 0.5 s, and the angle has to stay as it was when the node came to rest.
    wait(1.5);
    EXPECT_NEAR(fish->getRotation(), 90, 0.01);
}

TEST_F(Utilities, GrayComesAndGoes) {
    Node* square = addSquare(kHome, 1, {255, 0, 0, 255});
    setNodeGrayEffect(square, true);
    // Pure red becomes its luminance, 0.299 times 255, which is 76, in all three channels; alpha
    // is kept.
    EXPECT_TRUE(looksLike(pixel(kHome), {76, 76, 76, 255}));
    setNodeGrayEffect(square, false);
    EXPECT_TRUE(looksLike(pixel(kHome), {255, 0, 0, 255}));
}

TEST_F(Utilities, GrayTakesItsVertexStageFromThePack) {
    // The pack's own vertex stage, made to halve every colour on its way through.
    std::string source = service<FileSystem>().read("shader/gray.vsh").value_or("");
    const std::string passedOn = "v_fragmentColor = a_color;";
    // The replacement needs this exact text. If the shader's wording changes, the assertion prints
    // the source instead of letting the test go on with an unchanged shader.
    const size_t at = source.find(passedOn);
    ASSERT_NE(at, std::string::npos) << source;
    source.replace(at, passedOn.size(), "v_fragmentColor = vec4(a_color.rgb * 0.5, a_color.a);");
    addFile("shader/gray.vsh", source);
    setNodeGrayEffect(addSquare(kHome, 1, {255, 0, 0, 255}), true);
    // Half the red gives half the gray of the test before, 38 instead of 76. A vertex stage built
    // into the program would still give 76.
    EXPECT_TRUE(looksLike(pixel(kHome), {38, 38, 38, 255}));
}

TEST(ImageHitTest, CountsFromTheBottomAndStaysInsideTheImage) {
    Image image(4, 400);
    // Rows of the image count from the top, so row 399 is the lowest of 400. It holds the one
    // pixel that can be hit, and a y of 0.5 from the bottom must find it.
    image.at(1, 399) = {};
    EXPECT_FALSE(isPointTransparentInImage({1.5, 0.5}, &image));
    // In single precision 400 - 1e-6 rounds to 400, one past the last row, so the row has to be
    // kept within the image.
    EXPECT_FALSE(isPointTransparentInImage({1.5, 1e-6}, &image));
    // In turn: the top row, which is empty; the lower edge itself; x equal to the width; and a
    // negative x. The edges at y 0 and x 4 count as outside.
    for (const Vec2 point : {Vec2(1.5, 399.5), Vec2(1.5, 0), Vec2(4, 0.5), Vec2(-1, 0.5)}) {
        EXPECT_TRUE(isPointTransparentInImage(point, &image));
    }
}

}  // namespace
}  // namespace glim
