/*
 * Tests the timing, order and end values of node actions by running them on a staged node and
 * stepping frames. Callbacks append letters to a shared string, so a test can check in one
 * comparison which steps ran, how often and in which order. Further tests cover actions that stop
 * or replace themselves while running, the shape of the easing curves, and that running actions
 * allocate no memory.
 */
#include "engine/actions/Actions.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

struct ActionTest : EngineTest {
    // Returns an action that adds the letter when it is reached. It captures the fixture, so it
    // must not run after the test has ended.
    Action* note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Ref<Node> node = onStage(Node::create());
    std::string notes;
};

TEST_F(ActionTest, MovesStackWithEachOtherAndWithADrag) {
    // After 1.5 seconds the move has added its 100, the drag 1000, and the repeated bob is at the
    // top of its second round, which gives (1100, 10). An action that set absolute positions would
    // undo the drag.
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(repeatForever(sequence(moveBy(0.5, {0, 10}), moveBy(0.5, {0, -10}))));
    wait(0.5);
    node->setPosition(node->getPosition() + Vec2(1000, 0));
    wait(1);
    EXPECT_TRUE(isNear(node->getPosition(), {1100, 10}));
}

TEST_F(ActionTest, RotateToTakesTheShortWayUnlessItIsASpin) {
    // From 10 to 350 the short way is 20 degrees back, so halfway is 0; from 350 to 10 it is 20
    // forward, so halfway is 360. A target of 720 from 0 is kept as two full turns. In each case
    // the rotation ends as exactly the number given, 10 and not 370.
    for (const auto [from, to, halfway] : {std::array{10.0f, 350.0f, -0.0f}, {350, 10, 360}, {0, 720, 360}}) {
        node->setRotation(from);
        node->runAction(rotateTo(1, to));
        wait(0.5);
        EXPECT_NEAR(node->getRotation(), halfway, 0.01) << from << " to " << to;
        wait(0.5);
        EXPECT_EQ(node->getRotation(), to);
    }
}

TEST_F(ActionTest, EmptyStepsApplyTheirEndsAndNeverSpin) {
    // Zero and negative durations still apply their end values, and the null step is skipped.
    // Nothing runs before the first frame.
    node->runAction(sequence(moveTo(0, {5, 5}), ease(Ease::BackOut, scaleTo(-1, 2)), nullptr, note('a')));
    node->runAction(repeatForever(sequence(delay(0), note('r'))));
    EXPECT_EQ(notes, "");
    step(2);
    // One "a", and one "r" for each of the two frames: an endless repeat whose rounds take no time
    // runs once a frame instead of looping forever within one.
    EXPECT_EQ(notes, "arr");
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getScale(), 2);
}

TEST_F(ActionTest, AWaitOfYearsLeavesTheStepsBeforeItExact) {
    // Floats near 4294967294 lie 256 apart, so timing worked out from the total length in floats
    // would lose the 0.1 of the first delay. The "a" must still come on exactly the sixth frame.
    node->runAction(repeat(sequence(delay(0.1f), note('a'), delay(4294967294.0), note('!')), 2));
    step(5);
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
    wait(10);
    EXPECT_EQ(notes, "a");
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodeOrReplaceItsAction) {
    Node* doomed = onStage(Node::create());
    // After the node is removed, the steps due at the same moment still run, so "a" is noted; the
    // one behind the delay never comes.
    doomed->runAction(sequence(removeSelf(), note('a'), delay(0.1), note('!')));
    node->runAction(repeatForever(after(0.1,
                                        [this] {
                                            notes += 'b';
                                            // Stops the very action whose callback is running and
                                            // starts another under the same tag. "b" is therefore
                                            // noted once despite the endless repeat, and "c"
                                            // follows 0.1 seconds later.
                                            node->stopActionByTag(0);
                                            node->runAction(after(0.1, [this] { notes += 'c'; }), 0);
                                        })),
                    0);
    wait(1);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ASpawnThatOneOfItsStepsStopsChangesNothingMore) {
    const auto reset = [this] {
        node->stopAllActions();
        node->setScale(1);
    };
    // The callback comes before the scaling in the spawn, so at 0.5 seconds it resets the scale in
    // the same update in which scaleTo is still due. The scale must stay 1 from there on.
    node->runAction(spawn(after(0.5, reset), scaleTo(1, 3)));
    wait(1);
    EXPECT_EQ(node->getScale(), 1);
}

TEST_F(ActionTest, ActionsShareTagsAndTheCountLeavesOutChildren) {
    node->addChild(Node::create());
    node->getChildren().front()->runAction(moveBy(1, {1, 0}));
    for (int i = 0; i < 3; ++i) node->runAction(moveBy(1, {1, 0}))->setTag(0);
    // Stops just one of the three actions that share the tag, which leaves 2. The plural form then
    // stops the rest, and the child's action goes on untouched.
    node->stopActionByTag(0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    node->stopAllActionsByTag(0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_EQ(node->getChildren().front()->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, EqualDelaysRunInTheOrderGivenAcrossNodes) {
    Node* other = onStage(Node::create());
    node->runAction(sequence(delay(0.5), note('a')));
    other->runAction(sequence(delay(0.5), note('b')));
    node->runAction(sequence(delay(0.5), note('c')));
    wait(0.5);
    EXPECT_EQ(notes, "abc");
}

TEST_F(ActionTest, EasingOvershootsThroughASpawnAndBlinkRestoresVisibility) {
    node->runAction(ease(Ease::BackOut, spawn(moveBy(1, {100, 0}), fadeOut(1), note('a'))));
    node->runAction(blink(1, 3));
    // At 0.7 seconds the eased progress is past 1, so the move is beyond its 100 while the opacity
    // stays at 0. The blink is early in its third and last round and hides the node.
    wait(0.7);
    EXPECT_GT(node->getPositionX(), 100);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    wait(0.3);
    EXPECT_TRUE(isNear(node->getPosition(), {100, 0}));
    EXPECT_TRUE(node->isVisible());
    // Noted once, although the eased progress goes past 1 and then comes back to it.
    EXPECT_EQ(notes, "a");
}

TEST(Easing, EveryCurveIsContinuousFromZeroToOne) {
    // Goes through the curves by number, so it relies on InOut being the last one in the enum.
    for (int curve = 0; curve <= static_cast<int>(Ease::InOut); ++curve) {
        float previous = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = applyEase(static_cast<Ease>(curve), static_cast<float>(i) / 1000);
            // Neighbouring samples may differ by at most 0.05, which rules out jumps. As
            // `previous` starts at 0, the first sample also has to lie near 0.
            ASSERT_NEAR(value, previous, 0.05) << "curve " << curve << " at " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
}

TEST_F(ActionTest, RunningActionsAndTimersAllocateNothing) {
    node->runAction(repeatForever(sequence(spawn(moveBy(0.1, {1, 0}), fadeIn(0.05)), call([] {}))));
    node->scheduleUpdate();
    // Lets the first frames do any allocating that happens only once, so that the count covers
    // just the steady running.
    step(2);
    const auto before = allocationCount();
    wait(1);
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
}  // namespace glim
