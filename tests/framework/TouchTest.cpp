/*
 * Plays fingers on sprites and compares the callbacks they cause, in order, with the expected
 * words. note() makes a callback that records a word, and heard() hands over the words since the
 * last call, so each check covers the touches just before it. Sprites are 100 x 100 around their
 * position, and one added later lies in front of one added earlier at the same place. Events that
 * a callback receives are also used to veto, redirect, cancel or end a touch, and the held finger
 * is read from a global id that is -1 when there is none.
 */
#include "framework/QFLayer.h"
#include "support/FrameworkTest.h"

namespace glim {
namespace {

constexpr Vec2 kHere{300, 300};
constexpr Vec2 kThere{700, 300};

class FrameworkTouch : public FrameworkTest {
protected:
    // The name goes in front of both words, so that overlapping sprites can be told apart.
    QFSprite* clickable(Vec2 position, const std::string& name = {}) {
        QFSprite* sprite = box(position);
        sprite->setOnClick(note(name + "click"));
        sprite->setOnTouchEnded(note(name + "end"));
        return sprite;
    }

    // A touch that became a drag notes "dropped" before "end", where a click notes "click".
    QFSprite* draggable(Vec2 position) {
        QFSprite* sprite = clickable(position);
        sprite->setOnMoveEnded(note("dropped"));
        return sprite;
    }
};

TEST_F(FrameworkTouch, ATouchIsAClickUntilItOnceLeavesTheRadius) {
    // The tiny limit keeps the sprite under kHere for all three cases, whatever the drag.
    draggable(kHere)->setMoveAbleRect({kHere, {0.001f, 0.001f}});
    // The radius of 15 is measured on each axis: 14.9 on both is still a click although it is 21
    // away, while 15 on one axis is not.
    const std::pair<Vec2, Words> cases[] = {
        {{14.9f, -14.9f}, {"click", "end"}}, {{15, 0}, {"dropped", "end"}}, {{0, -15}, {"dropped", "end"}}};
    for (const auto& [stray, expected] : cases) {
        down(kHere);
        move(kHere + stray);
        // Coming back to the start does not turn a drag into a click again.
        move(kHere);
        up();
        EXPECT_EQ(heard(), expected) << stray.x;
    }
}

TEST_F(FrameworkTouch, ASecondTapInsideTheWindowIsADoubleClickOnlyForThoseWhoAsk) {
    QFSprite* sprite = box(kHere);
    sprite->setOnClick(note("click"));
    tap(kHere);
    tap(kHere);
    EXPECT_EQ(heard(), (Words{"click", "click"}));

    sprite->setOnDoubleClick(note("double"));
    // Counted from the tap before: 16 frames are too late, 15 are in time. The third tap pairs
    // with the second, so a double click does not use up the window.
    for (const int framesApart : {16, 15, 15, 16}) {
        step(framesApart - 2);
        tap(kHere);
    }
    EXPECT_EQ(heard(), (Words{"click", "double", "double", "click"}));
}

TEST_F(FrameworkTouch, HiddenAndDisabledNodesLetTouchesThrough) {
    clickable(kHere, "back ");
    QFLayer* holder = onStage(QFLayer::create());
    QFSprite* front = box(kHere, holder);
    front->setOnClick(note("front"));
    const Words fellThrough{"back click", "back end"};

    // The second argument passes the state on to the children, so the front sprite is disabled
    // with its holder.
    holder->setEnabled(false, true);
    tap(kHere);
    EXPECT_EQ(heard(), fellThrough);

    holder->setEnabled(true, true);
    holder->setVisible(false);
    tap(kHere);
    EXPECT_EQ(heard(), fellThrough);

    // Set on the sprite itself, this is enough even though it is the holder that is hidden.
    front->setInvisibleTouchAble(true);
    tap(kHere);
    EXPECT_EQ(heard(), Words{"front"});

    // Without swallowing, the front hears the tap first and the back one after it.
    front->setTouchSwallowsTouches(false);
    tap(kHere);
    EXPECT_EQ(heard(), (Words{"front", "back click", "back end"}));

    front->setOnClick({});
    EXPECT_FALSE(front->takesTouches());
}

TEST_F(FrameworkTouch, DisablingDropsTheClickButASystemCancelDoesNot) {
    QFSprite* sprite = clickable(kHere);
    sprite->setOnTouchCancelled(note("cancelled"));
    down(kHere);
    // The system's cancel is reported first and then treated like a lifted finger, so the click
    // still counts.
    cancel();
    EXPECT_EQ(heard(), (Words{"cancelled", "click", "end"}));

    down(kHere);
    // Disabling takes the click away, but the touch is already held and its end is still reported.
    sprite->setEnabled(false);
    up();
    EXPECT_EQ(heard(), Words{"end"});
}

TEST_F(FrameworkTouch, ACustomAreaWithAHoleMovesWithItsNode) {
    QFSprite* sprite = clickable(kHere);
    sprite->setScale(2);
    // Both areas are in the node's own space. Its lower left corner is at 200 in the world and its
    // scale is 2, so the area runs from 200 - 50 * 2 = 100 to 500 and the hole from 250 to 350.
    sprite->setCustomizeTouchRect({-50, -50, 200, 200}, true);
    sprite->setCustomizeHollowTouchRect({25, 25, 50, 50});
    EXPECT_EQ(sprite->getTouchAreaInWorld(), Rect(100, 100, 400, 400));
    // kHere is in the hole and 510 is past the right edge. 490 is outside the sprite's picture but
    // inside its area.
    tap(kHere);
    tap({510, 300});
    EXPECT_EQ(heard(), Words{});
    tap({490, 300});
    EXPECT_EQ(heard(), (Words{"click", "end"}));
}

TEST_F(FrameworkTouch, OneFingerAtATimeHoldsNodes) {
    clickable(kHere, "first ");
    QFSprite* second = clickable(kThere, "second ");
    down(kHere, 0);
    // The first finger holds a node, so this one finds none to take it.
    down(kThere, 1);
    up(1);
    up(0);
    EXPECT_EQ(heard(), (Words{"first click", "first end"}));

    // One node that opts out is enough for both fingers to work at once.
    second->setTouchOneNodeOnce(false);
    down(kHere, 0);
    down(kThere, 1);
    up(1);
    up(0);
    EXPECT_EQ(heard(), (Words{"second click", "second end", "first click", "first end"}));
    EXPECT_EQ(QFBase::globalMovingTouchId(), -1);
}

TEST_F(FrameworkTouch, ARefusalBehindDoesNotFreeTheFingerThatTheFrontHolds) {
    clickable(kHere)->setOnTouchAble([](auto...) { return false; });
    // The front sprite lets the touch through to the one that refuses it, and that refusal must
    // leave finger 3 as the holder.
    clickable(kHere)->setTouchSwallowsTouches(false);
    down(kHere, 3);
    EXPECT_EQ(QFBase::globalMovingTouchId(), 3);
    up(3);
    EXPECT_EQ(QFBase::globalMovingTouchId(), -1);
}

TEST_F(FrameworkTouch, ThePressLookLastsWhileTheTouchIsAClickOrTheNodeIsSelected) {
    addPicture("red_on.png", 100, 100, kGreen);
    QFSprite* sprite = clickable(kHere);
    // The pressed picture's name is put together from "red", "_" and "on".
    sprite->setSelectedSpriteSuffix("_", "on");
    down(kHere);
    // Pressed, the green picture is drawn with an opacity of 200 over black: 166 * 200 / 255 =
    // 130.
    EXPECT_TRUE(looksLike(pixel(kHere), {0, 166 * 200 / 255, 0, 255}));
    // 20 is beyond the click radius, so the sprite looks unpressed while the finger is still down.
    move(kHere + Vec2(20, 0));
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));
    up();

    sprite->setIsSelected(true);
    tap(kHere);
    EXPECT_EQ(sprite->getSpriteFileName(), "red_on.png");
    EXPECT_EQ(sprite->getOpacity(), 200);
}

TEST_F(FrameworkTouch, ANodeThatStopsTakingTouchesWhilePressedDoesNotStayDim) {
    QFSprite* sprite = clickable(kHere);
    down(kHere);
    EXPECT_FALSE(looksLike(pixel(kHere), kRed));
    // With its callback gone the sprite no longer asks for touches, but the running one must still
    // restore its look.
    sprite->setOnClick({});
    up();
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));
}

TEST_F(FrameworkTouch, AFixedPriorityBeatsTheDrawOrderUnlessItComesTooLate) {
    QFSprite* back = box(kHere);
    // The order of calls matters: this priority is set before the callback and holds, while the
    // front sprite gets its -2 after its callbacks and stays in draw order. Negative priorities
    // come before the draw order, positive ones after it.
    back->setTouchPriority(-1);
    back->setOnClick(note("back"));
    clickable(kHere, "front ")->setTouchPriority(-2);
    tap(kHere);
    EXPECT_EQ(heard(), Words{"back"});

    back->setTouchPriority(1);
    tap(kHere);
    EXPECT_EQ(heard(), (Words{"front click", "front end"}));
}

TEST_F(FrameworkTouch, ADragMovesTheNodeInItsParentsSpaceAndReportsWorldOffsets) {
    Node* parent = onStage(Node::create());
    parent->setScale(2);
    QFSprite* sprite = box({150, 150}, parent);
    QFTouchEvent last;
    // The event is copied, so that its numbers can be read once the drag is over.
    sprite->setOnMoving([&](Node*, QFTouchEvent* event) { last = *event; });
    down({310, 300});
    // In world units the finger ends 140 from its start, which is 70 in the doubled parent: 150 +
    // 70 = 220. It turned at 510, so it is -60 from there. The largest offset is kept per axis,
    // 200 and 40, from different points.
    for (const Vec2 point : {Vec2(410, 340), Vec2(510, 300), Vec2(480, 300), Vec2(450, 300)}) move(point);

    EXPECT_EQ(sprite->getPosition(), Vec2(220, 150));
    EXPECT_EQ(last.offset, Vec2(140, 0));
    EXPECT_EQ(last.offsetInParent, Vec2(70, 0));
    EXPECT_EQ(last.offsetFromLast, Vec2(-30, 0));
    EXPECT_EQ(last.offsetFromTurn, Vec2(-60, 0));
    EXPECT_EQ(last.maxOffset, Vec2(200, 40));
}

TEST_F(FrameworkTouch, AnAbsoluteDragWaitsAtItsLimitForTheFingerAndARelativeOneDoesNot) {
    for (const auto& [relative, expectedX] : {std::pair(true, 350), std::pair(false, 400)}) {
        QFSprite* sprite = draggable(kHere);
        sprite->setRelativeMove(relative);
        // The sprite may go from 300 to 400 across and not at all up or down.
        sprite->setMoveAbleRect({kHere, {100, 0}});
        down(kHere);
        move({600, 500});
        // Both kinds stand at 400 after the first move. The step back of 50 takes the relative one
        // to 350, while the absolute one still aims at 550 and stays.
        move({550, 500});
        up();
        EXPECT_EQ(sprite->getPosition(), Vec2(expectedX, 300));
    }
}

TEST_F(FrameworkTouch, AWillMoveVetoDropsOrRedirectsTheStep) {
    QFSprite* sprite = box(kHere);
    sprite->setOnMoving(note("moving"));
    // The return value decides whether the step is taken, and the point it leaves in the event is
    // where the sprite goes. An offset of 40 is refused and noted nowhere; 60 lands on kThere, not
    // under the finger.
    sprite->setOnWillMoveTo([](Node*, QFTouchEvent* event) {
        event->point = kThere;
        return event->offset.x > 50;
    });
    down(kHere);
    move(kHere + Vec2(40, 0));
    EXPECT_EQ(sprite->getPosition(), kHere);
    move(kHere + Vec2(60, 0));
    EXPECT_EQ(sprite->getPosition(), kThere);
    EXPECT_EQ(heard(), Words{"moving"});
}

TEST(QFTouchEvent, ADragOutIsLongSteepAndNeverStrayed) {
    const auto out = [](Vec2 offset, Vec2 maxOffset) {
        const QFTouchEvent event{.offset = offset, .maxOffset = maxOffset};
        return std::string(event.isDragOutLeft(20, 50, 10) ? "L" : "") + (event.isDragOutRight(20, 50, 10) ? "R" : "") +
               (event.isDragOutUp(20, 50, 10) ? "U" : "") + (event.isDragOutDown(20, 50, 10) ? "D" : "");
    };
    EXPECT_EQ(out({-30, 0}, {30, 0}), "L");
    // The finger ended level but was once 50 off the line, which rules the direction out.
    EXPECT_EQ(out({-30, 0}, {30, 50}), "");
    EXPECT_EQ(out({10, 0}, {10, 0}), "");
    // 12 to the right beside 40 down is not enough for R, while an even diagonal counts for both
    // of its directions.
    EXPECT_EQ(out({12, -40}, {12, 40}), "D");
    EXPECT_EQ(out({30, 30}, {30, 30}), "RU");
}

TEST_F(FrameworkTouch, ACancelledTouchStaysSwallowedAndCannotDisturbTheNextOne) {
    clickable(kHere, "back ");
    QFSprite* sprite = draggable(kHere);
    sprite->setOnTouchAble([](Node*, QFTouchEvent* event) {
        // Returning true after the cancel still claims the touch, so the sprite behind hears
        // nothing of finger 0.
        if (event->touch->id == 0) event->owner->cancelThisTouch(event->touch);
        return true;
    });
    down(kHere, 0);
    EXPECT_EQ(sprite->getOpacity(), 255);
    down(kHere, 1);
    // Finger 0 is over for the sprite, so its move and its end must not touch the press of finger
    // 1.
    move(kThere, 0);
    up(0);
    EXPECT_EQ(heard(), Words{});
    EXPECT_EQ(sprite->getPosition(), kHere);
    up(1);
    EXPECT_EQ(heard(), (Words{"click", "end"}));
}

TEST_F(FrameworkTouch, ATouchEndedFromCodeEndsOnceWhileTheFingerIsStillDown) {
    QFSprite* sprite = draggable(kHere);
    // The step to 350 is done before this callback ends the touch, so later moves and the real
    // lift find nothing to do.
    sprite->setOnMoving([](Node*, QFTouchEvent* event) { event->owner->endThisTouch(event->touch); });
    down(kHere);
    move({350, 300});
    move({400, 300});
    EXPECT_EQ(heard(), (Words{"dropped", "end"}));
    up();
    EXPECT_EQ(heard(), Words{});
    EXPECT_EQ(sprite->getPosition(), Vec2(350, 300));
}

TEST_F(FrameworkTouch, AnyCallbackMayRemoveItsOwnNode) {
    // Returns true to suit the callbacks that need an answer.
    const auto remove = [](Node* node, QFTouchEvent*) {
        node->removeFromParent();
        return true;
    };
    const std::function<void(QFBase&)> installers[] = {
        [&](QFBase& node) { node.setOnTouchAble(remove); }, [&](QFBase& node) { node.setOnWillMoveTo(remove); },
        [&](QFBase& node) { node.setOnMoving(remove); }, [&](QFBase& node) { node.setOnClick(remove); },
        [&](QFBase& node) { node.setOnTouchEnded(remove); }};
    for (const auto& install : installers) {
        const Weak<QFSprite> sprite = draggable(kHere);
        install(*sprite);
        // The path stays inside the click radius, so that one drag reaches the move callbacks and
        // the click as well.
        drag(kHere, kHere + Vec2(5, 5), 0.05);
        EXPECT_FALSE(sprite);
        EXPECT_EQ(QFBase::globalMovingTouchId(), -1);
    }
}

TEST_F(FrameworkTouch, ACallbackMayReplaceItself) {
    QFSprite* sprite = box(kHere);
    // The word is too long for the usual in-place string storage and belongs to the callback.
    // Reading it after the replacement works if the running callback is kept alive until it
    // returns.
    sprite->setOnClick([this, sprite, word = std::string(40, 'a')](auto...) {
        sprite->setOnClick(note("second"));
        note(word)();
    });
    tap(kHere);
    tap(kHere);
    EXPECT_EQ(heard(), (Words{std::string(40, 'a'), "second"}));
}

TEST_F(FrameworkTouch, ANodeThatLeavesWhilePressedComesBackUnpressedAndListening) {
    // The strong reference keeps the sprite alive while it is off the stage.
    const Ref<QFSprite> sprite = clickable(kHere);
    down(kHere);
    sprite->removeFromParent();
    up();
    stage().addChild(sprite);
    EXPECT_EQ(sprite->getOpacity(), 255);
    down(kHere, 1);
    up(1);
    EXPECT_EQ(heard(), (Words{"click", "end"}));
}

TEST_F(FrameworkTouch, TwoFingersZoomWithinTheLimitsAndKeepAMirroredNodeMirrored) {
    QFSprite* sprite = clickable(kHere);
    sprite->setScale(-1, 1);
    sprite->setZoomAble(true, false);
    const float quarter = visibleSize().width / 4;
    down(kHere, 0);
    down({340, 300}, 1);
    move({350, 300}, 1);
    EXPECT_EQ(sprite->getScaleX(), -1) << "the first move only measures";
    // A quarter of the width adds 0.5 to the size of the scale, and the sign is kept.
    move({350 + quarter, 300}, 1);
    EXPECT_NEAR(sprite->getScaleX(), -1.5f, 1e-4);
    // 2.9 quarters would give 2.45, which is cut to 2. Closing the fingers then takes a little
    // over 1.45 off that 2 and stops at 0.5.
    move({350 + 2.9f * quarter, 300}, 1);
    EXPECT_EQ(sprite->getScaleY(), 2);
    move({310, 300}, 1);
    EXPECT_EQ(sprite->getScaleX(), -0.5f);
    up(1);
    up(0);
    EXPECT_EQ(heard(), Words{"end"});
}

TEST_F(FrameworkTouch, TwoFingersTurnTheNodeAboutThePointBetweenThem) {
    QFSprite* sprite = box(kHere);
    sprite->setRotateAble(true, true);
    down(kHere, 0);
    down({340, 300}, 1);
    // The middle of the fingers is at 320, which is (320 - 250) / 100 = 0.7 of the width. The
    // position moves with the anchor, so the sprite does not jump.
    EXPECT_TRUE(isNear(sprite->getAnchorPoint(), {0.7f, 0.5f}));
    EXPECT_TRUE(isNear(sprite->getBoundingBox().center(), kHere));

    move({350, 300}, 1);
    move({360, 300}, 1);
    // Rotation is clockwise: a finger straight above the other has turned by 270. When both meet
    // there is no direction, so the last angle of 180 stays.
    const std::pair<Vec2, float> turns[] = {{{300, 360}, 270}, {{240, 300}, 180}, {kHere, 180}, {{300, 240}, 90}};
    for (const auto& [finger, rotation] : turns) {
        move(finger, 1);
        EXPECT_NEAR(sprite->getRotation(), rotation, 0.01f);
    }
}

}  // namespace
}  // namespace glim
