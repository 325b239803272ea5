/*
 * Checks the behaviour that framework nodes have in common: saved states, the enabled state,
 * fades, moves, following, cloning and small actions. The tests build nodes with box, some under
 * turnedParent, start something, let time pass with wait or step and read the nodes back. A value
 * has to be saved before the call that restores it.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "framework/QFActions.h"
#include "framework/QFLayer.h"
#include "support/FrameworkTest.h"

namespace glim {
namespace {

class FrameworkBase : public FrameworkTest {
protected:
    /// At (100, 0), twice the size and turned a quarter clockwise.
    static Node* turnedParent() {
        // A child at (x, y) lands at (100 + 2y, -2x) in the world, for instance (-150, 100) at
        // (300, 300).
        Node* parent = onStage(Node::create());
        parent->setPosition({100, 0});
        parent->setScale(2);
        parent->setRotation(90);
        return parent;
    }
};

TEST_F(FrameworkBase, ANodeGoesBackToWhatWasSaved) {
    QFSprite* sprite = box({100, 100});
    sprite->setScale(2, 3);
    sprite->setRotation(30);
    sprite->setOpacity(90);
    // Global orders are saved as whole numbers: 2.7 comes back as 2.
    sprite->setGlobalZOrder(2.7f);
    sprite->saveCurrentProperties();

    sprite->setPosition({300, 100});
    sprite->setScale(1);
    sprite->setRotation(0);
    sprite->setOpacity(255);
    sprite->setLocalZOrder(5);
    sprite->restoreSavedPosition(1);
    sprite->restoreSavedScale(0);
    sprite->restoreSavedRotation(0.5f);
    sprite->restoreSavedOpacity(0.5f);
    sprite->restoreSavedZOrder();
    sprite->restoreSavedGlobalZOrder();
    EXPECT_EQ(sprite->getScaleY(), 3);
    wait(0.5);
    EXPECT_TRUE(isNear(sprite->getPosition(), {200, 100}, 4));
    wait(0.1);
    EXPECT_EQ(sprite->getRotation(), 30);
    EXPECT_EQ(sprite->getOpacity(), 90);
    EXPECT_EQ(sprite->getLocalZOrder(), 0);
    EXPECT_EQ(sprite->getGlobalZOrder(), 2);
}

TEST_F(FrameworkBase, APieceOnItsWayHomeCannotBeCaught) {
    QFSprite* sprite = box({100, 100});
    const QFSprite* child = box({}, sprite);
    sprite->setSavedPosition({400, 100});
    // The two halves of a second add up, so the piece is still on its way at 0.9 and home at 1.1.
    // Until then its child is disabled too.
    sprite->restoreSavedPosition(0.5f, false, true, true, 0.5f, note("home"));
    wait(0.9);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(heard(), Words{});
    wait(0.2);
    EXPECT_TRUE(child->isEnabled());
    EXPECT_EQ(sprite->getPosition(), Vec2(400, 100));
    EXPECT_EQ(heard(), Words{"home"});
}

TEST_F(FrameworkBase, TheEnabledStateGoesDownThroughFrameworkNodesOnly) {
    QFSprite* root = box({});
    QFSprite* child = box({}, root);
    QFSprite* grandchild = box({}, child);
    Node* plain = Node::create();
    root->addChild(plain);
    const QFSprite* belowPlain = box({}, plain);

    root->setEnabled(false, true);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(belowPlain->isEnabled());

    root->setSavedEnabled(false, true);
    root->restoreSavedEnabled(true);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_TRUE(grandchild->isEnabled()) << "only one level was given a saved state";
}

TEST_F(FrameworkBase, AFadeReachesTheChildrenOfANodeThatDoesNotCascade) {
    QFLayer* layer = onStage(QFLayer::create());
    layer->setCascadeOpacityEnabled(false);
    QFSprite* child = box({}, layer);
    const QFSprite* cascaded = box({}, child);
    Sprite* plain = Sprite::create("red.png");
    layer->addChild(plain);
    child->setSavedOpacity(128);

    // The layer does not cascade, so its own opacity stays 255 and its direct children are faded
    // instead, plain ones too. The box below child is left alone, because it already takes on
    // child's opacity when drawn.
    layer->runActionFadeOut(0.2f, 0.1f, true, 0);
    wait(0.4);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(child->isVisible());
    EXPECT_THAT((std::vector{layer->getOpacity(), child->getOpacity(), plain->getOpacity(), cascaded->getOpacity()}),
                testing::ElementsAre(255, 0, 0, 255));

    child->setVisible(false);
    layer->runActionFadeInSavedOpacity(0.2f, 0, true, 1);
    wait(0.3);
    EXPECT_TRUE(child->isShown());
    // 128 was saved for this child; the plain sprite has no saved value and goes to 255.
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_EQ(plain->getOpacity(), 255);
}

TEST_F(FrameworkBase, MovingInAndOutEndsWhereTheNodeStood) {
    QFSprite* sprite = box({100, 200});
    sprite->runActionMoveIn(0.5f, {0, -100}, 1);
    wait(0.9);
    EXPECT_FALSE(sprite->isVisible());
    // Still waiting out the delay of 1: hidden, and already moved by the offset of (0, -100).
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 100));
    wait(0.7);
    EXPECT_TRUE(sprite->isVisible());

    sprite->runActionMoveOut(0.5f, {300, 0});
    wait(0.6);
    EXPECT_FALSE(sprite->isVisible());
    // Put back after the move, so the offset of 300 does not stick to the hidden sprite.
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 200));
}

TEST_F(FrameworkBase, AFollowerKeepsUpAcrossTheTreeUntilItsTargetDies) {
    QFSprite* target = box({-50, 10}, turnedParent());
    QFSprite* follower = box({});
    follower->followNode(target, {0, 50}, true, true);
    step();
    // The target's world place is (100 + 2 * 10, 2 * 50) = (120, 100), and the offset of 50 is
    // added to it unscaled.
    EXPECT_TRUE(isNear(follower->getPosition(), {120, 150}));
    EXPECT_EQ(follower->getScale(), 2);
    EXPECT_EQ(follower->getRotation(), 90);

    target->removeFromParent();
    follower->setPosition({});
    step(2);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
    EXPECT_EQ(follower->getPosition(), Vec2());
}

TEST_F(FrameworkBase, ACloneLooksTheSameUnderAnotherParent) {
    QFSprite* source = box({-150, 100}, turnedParent());
    source->setLocalZOrder(7);
    source->setUserString("hat");
    source->setOnClick(note("click"));

    QFBase* mute = source->cloneToNode(&stage());
    EXPECT_TRUE(isNear(mute->getContentRectInWorld().origin(), source->getContentRectInWorld().origin()));
    EXPECT_EQ(mute->nodeInstance()->getLocalZOrder(), 7);
    EXPECT_EQ(mute->getUserString(), "hat");
    EXPECT_FALSE(mute->takesTouches());

    source->cloneToNode(&stage(), 9, true, false);
    // With the source gone, the tap can be answered by the second clone alone, which was made with
    // its handlers.
    source->removeFromParent();
    tap({300, 300});
    EXPECT_EQ(heard(), Words{"click"});
}

TEST_F(FrameworkBase, PlainChildrenAreClonedOnlyOnRequest) {
    const Ref<QFLayer> layer = QFLayer::create();
    box({50, 50}, layer)->setTag(4);
    NineSliceSprite* bar = NineSliceSprite::create("green.png");
    bar->setContentSize({300, 100});
    bar->setPosition({300, 50});
    layer->addChild(bar);
    layer->addChild(Node::create());
    layer->getProtectedNode()->addChild(GradientLayer::create(kBlue, kBlue));

    // The tagged box is copied; the bar and the empty node are plain and left out.
    const Node* bare = layer->clone(false, false)->nodeInstance();
    EXPECT_EQ(bare->getChildrenCount(), 1);
    EXPECT_NE(bare->getChildByTag(4), nullptr);

    onStage(layer->clone(false, true)->nodeInstance());
    EXPECT_TRUE(looksLike(pixel({50, 50}), kRed));
    // The bar is 300 wide and ends at 450, so its size must be copied too: at the picture's own
    // 100 it would end at 350. Beside it the blue of the protected node shows.
    EXPECT_TRUE(looksLike(pixel({440, 50}), kGreen));
    EXPECT_TRUE(looksLike(pixel({460, 50}), kBlue));
}

TEST_F(FrameworkBase, InstantActionsActOnTheirOwnNodesAndSpareWhatIsPlainOrGone) {
    QFSprite* runner = box({});
    QFSprite* other = box({});
    QFSprite* doomed = box({});
    // Hide and show act on the node they were given, not on the runner. Order and tag come after
    // them and prove that the dead node did not stop the sequence.
    runner->runAction(sequence(delay(0.1), QFActionHide::create(other), QFActionShow::create(doomed),
                               QFActionSetZOrder::create(3), QFActionSetUserTag::create(8)));
    onStage(Node::create())->runAction(QFActionSetEnabled::create(false, true));
    doomed->removeFromParent();
    wait(0.2);
    EXPECT_TRUE(runner->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(runner->getLocalZOrder(), 3);
    EXPECT_EQ(runner->getUserTag(), 8);
}

TEST_F(FrameworkBase, ARandomDelayDrawsAgainInEachRound) {
    std::vector<int> rounds{0};
    stage().runAction(
        repeatForever(sequence(QFActionDelayTimeRandom::create(0.5f, 1.5f), call([&] { rounds.push_back(0); }))));
    // The last entry counts the steps of the running round. The step that ends a round is counted
    // in the next one, so the limits of 30 and 90, which are 0.5 and 1.5 seconds at 60 steps each,
    // are widened by one.
    for (; rounds.size() <= 20; ++rounds.back()) step();
    rounds.pop_back();
    EXPECT_THAT(rounds, testing::Each(testing::AllOf(testing::Ge(29), testing::Le(91))));
    // A delay drawn once for good would give equal rounds, so short and long ones must both occur.
    EXPECT_THAT(rounds, testing::AllOf(testing::Contains(testing::Lt(50)), testing::Contains(testing::Gt(70))));
}

}  // namespace
}  // namespace glim
