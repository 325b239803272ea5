/*
 * Plays the dressing room as a child would, with taps, drags, waits and relaunches, and judges the
 * outcome by the dress index of each category, the stars, the owned items and the hand-over flag.
 * Entering the scene and waiting for its menu comes first, because the routines that tap or drag
 * an item need an unfolded menu. Stars and waiting gifts are planted as settings when the Child is
 * made, before the scene reads them. What has to last is checked again after a relaunch.
 */
#include <gmock/gmock.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Settings.h"
#include "game/menus/ScrollBaseLayer.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "play/routines/DressUp.h"
#include "play/routines/Menus.h"

namespace glim {
namespace {

constexpr const char* kCategories[] = {"hair", "acc", "crown", "dress", "face", "shoes", "wings"};

// Looks her up anew at each call, so it serves on both sides of a relaunch. A Model has to be on
// the stage, since the result is dereferenced at once.
Model& yonna() {
    return *Player::findKind<Model>();
}

void enterDressingRoom(Child& child) {
    child.enter(GameNumber::P001Dress);
    awaitMenu(child);
}

using DressUp = PlayTest;

TEST_P(DressUp, SheKeepsHerNewLookAfterARestart) {
    enterDressingRoom(child);
    dressYonna(child);
    EXPECT_TRUE(handOver().changedDress);
    child.tap("right_shrink_2");
    child.wait(1);
    child.look("folded");
    child.tap("button/home.png");
    child.awaitScene(GameNumber::P012Main);

    // After the relaunch the scene is entered afresh, so the indexes below can come only from what
    // outlived the first run.
    child.relaunch();
    enterDressingRoom(child);
    for (const char* category : kCategories) EXPECT_EQ(yonna().getDressIndex(category), 2) << category;
    EXPECT_EQ(yonna().m_skeleton->getSkinName(), "yonna02");
}

PLAY_AT_EVERY_SIZE(DressUp);

TEST(DressingRoom, SurvivesInterruptions) {
    expectToSurviveInterruptions(
        [](Child& child) {
            enterDressingRoom(child);
            dragItem(child, 2, Child::middleOf(yonna()));
        },
        playDressUp);
}

TEST(DressingRoom, TheGownsCanBeTappedTwoSecondsAfterTheCurtainAndStayOpenAtATapOnTheirTab) {
    Child child;
    child.enter(GameNumber::P001Dress);
    // A fixed wait instead of awaitMenu, which would go on waiting for a late menu and hide the
    // delay.
    child.wait(2);
    child.tap(Child::middleOf("icon/dress/002.png"));
    EXPECT_EQ(yonna().getDressIndex("dress"), 2);

    // The gowns are already open. If this tap folded them away, the next one would find no gown
    // and the index would stay 2.
    child.tap(Child::middleOf("ui/dress.png"));
    child.wait(0.35);
    child.tap(Child::middleOf("icon/dress/001.png"));
    EXPECT_EQ(yonna().getDressIndex("dress"), 1);
}

TEST(DressingRoom, ItemsThatAreFoldingAwayCannotBeDraggedOut) {
    Child child;
    enterDressingRoom(child);
    // The Ref keeps the item alive while its menu folds away, so it can still be asked for its
    // copy afterwards.
    const Ref<MenuItem> gown = &scrollToItem(child, 2);
    child.tap(Child::middleOf("ui/crown.png"));
    child.down(Child::middleOf(*gown));
    child.slide(Child::middleOf(*gown) - Vec2(100, 0), 0.05);
    EXPECT_FALSE(gown->getDragNode()) << "its icon would not live to hear the drop";
}

TEST(DressingRoom, ASecondTapTakesOffACrownButNeverAGown) {
    Child child;
    enterDressingRoom(child);
    // Item 4 is tapped twice in both categories: the gown stays at 4, while the crown goes back to
    // 0, which is nothing worn.
    for (const auto& [category, left] : {std::pair{"dress", 4}, {"crown", 0}}) {
        chooseCategory(child, category);
        tapItem(child, 4);
        tapItem(child, 4);
        EXPECT_EQ(yonna().getDressIndex(category), left) << category;
    }
}

TEST(DressingRoom, AnItemDroppedBesideHerGoesBackAndCanThenBeTapped) {
    Child child;
    enterDressingRoom(child);
    chooseCategory(child, "crown");
    dragItem(child, 2, {60, 100});
    // A Weak does not keep the copy alive, so it turns empty once the menu has let go of it. A Ref
    // would make the later check fail.
    const Weak<Node> copy = Player::findKind<ScrollBaseLayer>()->getItem(2)->getDragNode();
    ASSERT_TRUE(copy);
    awaitMenu(child);
    EXPECT_FALSE(copy);
    EXPECT_NE(yonna().getDressIndex("crown"), 2);
    EXPECT_FALSE(handOver().changedDress);

    tapItem(child, 2);
    EXPECT_EQ(yonna().getDressIndex("crown"), 2);
}

TEST(DressingRoom, AnItemStillLandsWhenTheTabIsChangedDuringItsFlight) {
    Child child;
    enterDressingRoom(child);
    dragItem(child, 2, Child::middleOf(yonna()));
    child.tap(Child::middleOf("ui/crown.png"));
    EXPECT_EQ(awaitMenu(child).getCategory(), "crown");
    EXPECT_EQ(yonna().getDressIndex("dress"), 2);
}

TEST(DressingRoom, TheRackSwingsAtATapAndComesToRest) {
    Child child;
    enterDressingRoom(child);
    child.tap("dreees");
    child.wait(0.4);
    EXPECT_GT(Child::node("gown0").getRotation(), 5);
    child.wait(2.5);
    EXPECT_NEAR(Child::node("gown0").getRotation(), 0, 0.01);
}

TEST(DressingRoom, AGownIsBoughtWithExactlyItsPriceInOneWriteAndPutOn) {
    Child child({.settings = {{"total_stars", 6}}});
    enterDressingRoom(child);
    tapItem(child, 3);
    child.wait(1);
    child.look("buying");
    answerDialog(child, "cancel");
    EXPECT_EQ(DataManager::getTotalStars(), 6);

    // The gate sees the state at each write. Before the purchase both sides are false, after it
    // both are true. A write between paying and receiving would find 0 stars without the gown, or
    // the gown with stars left, and fail.
    service<FileSystem>().setWriteGate([](const std::string&) {
        EXPECT_EQ(DataManager::getTotalStars() == 0, DataManager::isItemGetted("dress_3"));
        return true;
    });
    buyItem(child, 3);
    EXPECT_EQ(yonna().getDressIndex("dress"), 3);

    child.relaunch();
    enterDressingRoom(child);
    EXPECT_EQ(DataManager::getTotalStars(), 0);
    EXPECT_FALSE(scrollToItem(child, 3).getParent()->getChildByName("acc_node"));
    EXPECT_TRUE(scrollToItem(child, 5).getParent()->getChildByName("acc_node"));
}

TEST(DressingRoom, TooFewStarsBuyNothingByTapOrByDrag) {
    // One star short of the price of 6 that the purchase test pays for the same gown.
    Child child({.settings = {{"total_stars", 5}}});
    enterDressingRoom(child);
    tapItem(child, 3);
    EXPECT_THAT(Player::findAll("sure"), testing::IsEmpty());
    answerDialog(child, "cancel");
    dragItem(child, 3, Child::middleOf(yonna()));
    answerDialog(child, "cancel");

    EXPECT_EQ(DataManager::getTotalStars(), 5);
    EXPECT_FALSE(DataManager::isItemGetted("dress_3"));
    EXPECT_NE(yonna().getDressIndex("dress"), 3);
    tapItem(child, 2);
    EXPECT_EQ(yonna().getDressIndex("dress"), 2);
}

TEST(DressingRoom, AWaitingGiftIsHandedOverOnceItIsSeen) {
    Child child({.settings = {{"waitget_items", "crown_16"}}});
    enterDressingRoom(child);
    tapItem(child, 14);
    EXPECT_TRUE(Child::sees("dailybonus/daily007.png"));
    child.wait(1);
    child.look("gift-day");
    answerDialog(child, "cancel");

    chooseCategory(child, "crown");
    EXPECT_FALSE(DataManager::isItemGetted("crown_16"));
    // Scrolling to the crown is what hands it over: it is not owned on the line before, and the
    // waiting list is empty on the line after.
    EXPECT_THAT(scrollToItem(child, 16).getSpriteFileName(), testing::EndsWith("crown/016.png"));
    EXPECT_THAT(DataManager::getWaitGetItems(), testing::IsEmpty());
    tapItem(child, 16);
    EXPECT_EQ(yonna().getDressIndex("crown"), 16);
}

}  // namespace
}  // namespace glim
