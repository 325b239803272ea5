/*
 * Drives the two show scenes through a simulated child and checks who stands on the stage, which
 * animation plays and what can be seen. A scene test enters a game by its number, lets awaitShow
 * wait for the heroine, then taps or drags menu items and looks the models up by name. The
 * arithmetic for free columns is checked without a scene.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "game/menus/MenuItem.h"
#include "game/model/Model.h"
#include "game/progress/HandOver.h"
#include "game/show/StageColumns.h"
#include "play/routines/Menus.h"
#include "play/routines/Show.h"

namespace glim {
namespace {

std::string playing(const Model& model) {
    return model.m_skeleton->getPlayingAnimationName();
}

void moveBy(Child& child, Model& model, Vec2 offset) {
    child.drag(Child::middleOf(model), Child::middleOf(model) + offset);
}

// ASSERT_TRUE needs a function that returns void, and a failure ends this helper but not the test
// that called it.
void savePlainPicture(Child& child, const std::string& name, Color4 color) {
    Image image(496, 746);
    std::ranges::fill(image.getPixels(), color);
    ASSERT_TRUE(image.save(child.dataFolder() + name));
}

TEST(StageColumns, FillFromTheMiddleOutwardsAndThenWhereThereIsMostRoom) {
    // Five columns on 1000 have their middles at 100, 300, 500, 700 and 900. After the middle one,
    // the left of the two neighbours comes first.
    EXPECT_FLOAT_EQ(freeColumn(1000, 5, {}), 500);
    EXPECT_FLOAT_EQ(freeColumn(1000, 5, {500}), 300);
    EXPECT_FLOAT_EQ(freeColumn(1000, 5, {500, 300}), 700);
    // 480 is 180 away from 300 but 220 away from 700, so 700 is the free neighbour.
    EXPECT_FLOAT_EQ(freeColumn(1000, 5, {480}), 700);
    // No column is quite free: 760 is 60 away from 700 and 140 away from 900, so 900 has the most
    // room.
    EXPECT_FLOAT_EQ(freeColumn(1000, 5, {100, 300, 500, 760}), 900);
    EXPECT_FLOAT_EQ(freeColumn(1000, 5, {100, 300, 500, 700, 900}), 500);
}

using WingsShow = PlayTest;

TEST_P(WingsShow, EndsWithTheWorkshopsStars) {
    // Entered directly, the show has no workshop before it, so the stars must be in the hand-over
    // before enter.
    handOver().siWingStarNum = 2;
    child.enter(GameNumber::P003WingsShow);
    EXPECT_EQ(playShow(child), 2);
}

PLAY_AT_EVERY_SIZE(WingsShow);

TEST(Show, AGuestComesAndGoesByTapsAndIsNeverThereTwice) {
    Child child;
    child.enter(GameNumber::P002_Show);
    awaitShow(child);
    EXPECT_FALSE(Child::sees("button/next.png"));

    tapItem(child, 1);
    const Weak<Model> guest = findModel("fguest_a");
    ASSERT_TRUE(guest);
    EXPECT_NEAR(guest->getWorldPosition().x, 0.3f * visibleSize().width, 1);
    child.awaitTouchable("button/next.png");

    dragItem(child, 1, {900, 200});
    // The heroine and one guest: dragging the item of a guest who is already there adds nobody.
    EXPECT_EQ(Child::nodes([](Node& node) { return dynamic_cast<Model*>(&node) != nullptr; }).size(), 2u);
    tapItem(child, 1);
    EXPECT_FALSE(findModel("fguest_a"));
}

TEST(Show, AGuestIsPulledOutOfEitherMenuWithoutASound) {
    for (const GameNumber show : {GameNumber::P002_Show, GameNumber::P003WingsShow}) {
        SCOPED_TRACE(static_cast<int>(show));
        Child child;
        child.enter(show);
        awaitShow(child);
        const Ref<MenuItem> item = &scrollToItem(child, 2);
        // Empties the recorder, so that the sounds checked below come from the carrying and not
        // from the scrolling.
        child.recorder().take();
        carryItem(child, 2, {0.6f * visibleSize().width, 300});
        child.wait(0.3);
        EXPECT_TRUE(dynamic_cast<Model*>(item->getDragNode()));
        EXPECT_THAT(child.recorder().sounds(), testing::Not(testing::Contains(testing::HasSubstr("Common_010"))));
        child.up();
    }
}

TEST(Show, BagsAreShownOffUnaskedAndAtATapAndNobodyCanBeDraggedAway) {
    Child child;
    child.enter(GameNumber::P002_Show);
    Model& heroine = awaitShow(child);
    // No touch comes before this wait, so the flourish has to start by itself.
    child.await(
        "a flourish", [&] { return playing(heroine).starts_with("aniBagclick"); }, 6);
    child.await(
        "its end", [&] { return playing(heroine) == "aniBagidle"; }, 4);
    child.tap(Child::middleOf(heroine));
    EXPECT_THAT(playing(heroine), testing::StartsWith("aniBagclick"));

    // Her position lies below the lower edge of the window, so the finger grips her 480 higher,
    // where she can be seen.
    child.drag(heroine.getWorldPosition() + Vec2(40, 480), {0, 0});
    EXPECT_NEAR(heroine.getWorldPosition().x, 0, 0.1);
    EXPECT_NEAR(heroine.getWorldPosition().y, -0.6f * heroine.getBoundingBox().height, 0.1);
}

TEST(Show, WhoeverIsOffTheGroundFliesAndLandsWhenPutBack) {
    Child child;
    child.enter(GameNumber::P003WingsShow);
    Model& heroine = awaitShow(child);
    EXPECT_EQ(playing(heroine), "aniIdle");
    moveBy(child, heroine, {0, 200});
    // Flying has no end of its own: she is still in the air after a long wait.
    child.wait(20);
    EXPECT_EQ(playing(heroine), "aniFly");

    moveBy(child, heroine, {0, -200});
    EXPECT_EQ(playing(heroine), "aniFly01");
    const Vec2 landingPlace = heroine.getPosition();
    // While the landing animation runs, a drag must not move her.
    moveBy(child, heroine, {100, 0});
    EXPECT_EQ(heroine.getPosition(), landingPlace);
    child.wait(1);
    EXPECT_EQ(playing(heroine), "aniIdle");

    dragItem(child, 3, {300, 300});
    EXPECT_EQ(playing(*findModel("fguest_c")), "aniFly");
}

TEST(Show, OwnWingsGiveWayOnlyToAWholePairOfNewOnes) {
    constexpr Color4 kRed{255, 0, 0, 255};
    constexpr Color4 kGreen{0, 255, 0, 255};
    Child child;
    savePlainPicture(child, "wingleft.png", kRed);
    child.enter(GameNumber::P003WingsShow);
    awaitShow(child);
    tapItem(child, 1);
    EXPECT_EQ(findModel("fguest_a")->m_skeleton->getSlotOpacity("wingl"), 255);

    savePlainPicture(child, "wingright.png", kGreen);
    // The first tap sends the guest away and the second brings her back, now that both pictures
    // exist; she has to be looked up again.
    tapItem(child, 1);
    tapItem(child, 1);
    child.wait(3);
    const QFSkeletonAnimation& guest = *findModel("fguest_a")->m_skeleton;
    EXPECT_EQ(guest.getSlotOpacity("wingl"), 0);
    // The points lie 40 outwards and 40 up from the slots, on the wings, so red and green also
    // prove that left and right are not swapped.
    EXPECT_EQ(child.pixel(guest.getSlotWorldPosition("stylel") + Vec2(-40, 40)), kRed);
    EXPECT_EQ(child.pixel(guest.getSlotWorldPosition("styler") + Vec2(40, 40)), kGreen);
}

TEST(Show, BothSurviveInterruptions) {
    for (const GameNumber show : {GameNumber::P002_Show, GameNumber::P003WingsShow}) {
        expectToSurviveInterruptions(
            [show](Child& child) {
                child.enter(show);
                awaitShow(child);
                tapItem(child, 3);
            },
            playShow);
    }
}

}  // namespace

}  // namespace glim
