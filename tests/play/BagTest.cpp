/*
 * Plays the bag game from the picker through flowers, seam, tapes, big decoration and stickers to
 * the show, and judges it by lit stars, sounds, nodes and the saved bag.png. The steps build on
 * one another, so a test that starts late still has to run the routines before it. The seam brings
 * the first star, a big decoration the second and enough kinds of sticker the third. The finished
 * picture is written to the data folder, and the show then hangs it on the models, which is why
 * several tests read pixels from the file or the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/graphics/Image.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Settings.h"
#include "game/model/Model.h"
#include "game/play/PlayScene.h"
#include "game/progress/DataManager.h"
#include "game/stickers/DecorationLayer.h"
#include "play/routines/Bag.h"
#include "play/routines/Map.h"
#include "play/routines/Menus.h"
#include "play/routines/Show.h"

namespace glim {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Works while a PlayScene is running, since the found scene is used without a check for null.
int litStars() {
    return Child::findKind<PlayScene>()->stars().getLitStars();
}

// value() throws when the picture is missing or cannot be read, which ends the test instead of
// comparing an empty image.
Image savedBag(Child& child) {
    return Image::load(child.dataFolder() + "bag.png").value();
}

void enterWithBag(Child& child, int number) {
    child.enter(GameNumber::P002Select);
    pickBag(child, number);
}

// Stops with the big decoration chosen but the sticker step not yet begun; callers go on with
// goOnToStickers.
void playUpToStickers(Child& child) {
    pinFlowers(child);
    sewSeam(child);
    fixTapes(child);
    chooseBigDecoration(child, 1);
}

int timesHeard(Child& child, std::string_view file, double seconds) {
    // Clears what was heard before, so the count covers just the given span. The sounds of that
    // span stay in the recorder for the caller to look at.
    child.recorder().take();
    child.wait(seconds);
    return static_cast<int>(std::ranges::count_if(
        child.recorder().sounds(), [file](const std::string& sound) { return sound.find(file) != std::string::npos; }));
}

using BagChain = PlayTest;

TEST_P(BagChain, PlaysFromTheMapAndBackWithThreeStars) {
    openFromMap(child, GameNumber::P002Select);
    const int before = DataManager::getTotalStars();
    EXPECT_EQ(playBag(child, 5), 3);
    arriveOnMap(child);
    // The stars are compared with the total from before the game, so it does not matter what the
    // player owned at the start.
    EXPECT_EQ(DataManager::getTotalStars(), before + 3);
    EXPECT_GT(service<Settings>().getInt("complete_game3"), 0);
    EXPECT_EQ(service<Settings>().getInt("bagNum"), 5);
}

PLAY_AT_EVERY_SIZE(BagChain);

using EveryBag = testing::TestWithParam<int>;

TEST_P(EveryBag, CanBeMadeAndFitsItsPictureWithTheHandleWhereAHandHoldsIt) {
    // The bag number comes from the settings, which leaves out the picker and lets the test enter
    // the workshop directly.
    Child child({.harness = {.size = {1024, 768}}, .settings = {{"bagNum", GetParam()}}});
    child.enter(GameNumber::P002FlowerBag);
    makeBag(child, 1);
    // One star for the seam and one for the big decoration; a single sticker is too few for the
    // third.
    EXPECT_EQ(litStars(), 2);
    EXPECT_THAT(child.recorder().missing(), IsEmpty());

    const Image bag = savedBag(child);
    // The size is asserted, not just expected, because the pixel reads below would leave a smaller
    // picture.
    ASSERT_EQ(Size(bag.getWidth(), bag.getHeight()), Size(670, 720));
    // Alpha is not negative, so a sum of 0 means that both opposite edges are clear. A drawn pixel
    // there would mean the bag was cut off at the border.
    for (int x = 0; x < 670; ++x) ASSERT_EQ(bag.at(x, 0).a + bag.at(x, 719).a, 0) << x;
    for (int y = 0; y < 720; ++y) ASSERT_EQ(bag.at(0, y).a + bag.at(669, y).a, 0) << y;
    EXPECT_EQ(bag.at(335, 560).a, 255);
    // Handles differ from bag to bag, so it is enough if one of two points 15 pixels apart is
    // nearly opaque.
    EXPECT_GT(std::max(bag.at(335, 107).a, bag.at(350, 107).a), 200);
}

// The end of the range is left out, so the numbers run from 1 to 7. The empty first argument gives
// the suite no prefix.
INSTANTIATE_TEST_SUITE_P(, EveryBag, testing::Range(1, 8));

TEST(Bag, AStoredNumberThatNamesNoBagGivesTheFirst) {
    // 0 and 8 lie just outside the range on either side, and -3 stands for a negative value.
    for (const int stored : {0, 8, -3}) {
        Child child({.settings = {{"bagNum", stored}}});
        child.enter(GameNumber::P002FlowerBag);
        EXPECT_THAT(Child::imageOf(Child::node("pouch")), HasSubstr("bag001/"));
    }
}

TEST(Bag, OnlyTheFirstTapInThePickerCounts) {
    Child child;
    child.enter(GameNumber::P002Select);
    child.skipTalk();
    child.tap("006");
    // Goes by position and follows at once, while the picker is already leaving with bag 6.
    child.tap(Child::middleOf("002"));
    child.awaitScene(GameNumber::P002FlowerBag);
    EXPECT_THAT(Child::imageOf(Child::node("pouch")), HasSubstr("bag006/"));
}

TEST(Bag, APieceTakenWhileAnotherSettlesLeavesOneReminderAndNoneAfterItsStep) {
    constexpr std::string_view kPlaceIt = "Yonna_029";
    Child child;
    child.enter(GameNumber::P002FlowerBag);
    // Drops the first piece on its outline and grabs the second while the first is still settling,
    // then holds it for five seconds. Two pieces are thus busy at once, which could start the
    // reminder twice.
    const auto fumble = [&child](const std::string& first, const std::string& second) {
        child.put(first, Child::node(first + "_s").getWorldPosition());
        child.down(Child::middleOf(second));
        child.wait(5);
        child.up();
    };

    fumble("001", "002");
    // A second timer would make it two reminders within the 29 seconds.
    EXPECT_EQ(timesHeard(child, kPlaceIt, 29), 1);
    for (const std::string name : {"002", "003"}) child.put(name, Child::node(name + "_s").getWorldPosition());
    // The wait is longer than the 29 seconds in which the reminder was heard before, so a timer
    // left over from the finished step would show up.
    EXPECT_EQ(timesHeard(child, kPlaceIt, 35), 0);

    sewSeam(child);
    fumble("acc001", "acc002");
    EXPECT_EQ(timesHeard(child, kPlaceIt, 29), 1);
    for (const std::string name : {"acc002", "acc003"}) child.put(name, Child::node(name + "_s").getWorldPosition());
    EXPECT_EQ(timesHeard(child, kPlaceIt, 35), 0);
    // The recorder still holds the last 35 seconds, so this line was spoken after the step had
    // ended.
    EXPECT_THAT(child.recorder().sounds(), Contains(HasSubstr("Yonna_031")));
}

TEST(Bag, HintsPointOnlyAtPiecesThatAreStillLoose) {
    Child child;
    child.enter(GameNumber::P002FlowerBag);
    child.awaitTouchable("001");
    for (const std::string name : {"001", "002"}) child.put(name, Child::node(name + "_s").getWorldPosition());
    // Until they have spun into place.
    child.wait(1.2);
    bool hintedTheLast = false;
    // Twelve seconds in steps of a tenth. The placed outlines must be hidden at each sample, while
    // the loose one comes and goes and has to be caught just once.
    for (int tenth = 0; tenth < 120; ++tenth) {
        child.wait(0.1);
        ASSERT_FALSE(Child::node("001_s").isShown() || Child::node("002_s").isShown()) << tenth;
        hintedTheLast |= Child::node("003_s").isShown();
    }
    EXPECT_TRUE(hintedTheLast);

    child.put("003", Child::node("003_s").getWorldPosition());
    sewSeam(child);
    child.awaitTouchable("acc001");
    for (const std::string name : {"acc001", "acc002"}) child.put(name, Child::node(name + "_s").getWorldPosition());
    child.wait(1.2);
    // Read after the pieces have settled. A fixed piece must keep exactly this scale, while the
    // loose one shows its hint by leaving it.
    const float fixedScales[] = {Child::node("acc001").getScale(), Child::node("acc002").getScale()};
    const float looseScale = Child::node("acc003").getScale();
    bool bouncedTheLast = false;
    for (int tenth = 0; tenth < 140; ++tenth) {
        child.wait(0.1);
        ASSERT_EQ(Child::node("acc001").getScale(), fixedScales[0]) << tenth;
        ASSERT_EQ(Child::node("acc002").getScale(), fixedScales[1]) << tenth;
        bouncedTheLast |= Child::node("acc003").getScale() != looseScale;
    }
    EXPECT_TRUE(bouncedTheLast);
}

TEST(Bag, AFlowerFitsOnlyItsOwnOutlineAndStitchesAddUp) {
    Child child;
    child.enter(GameNumber::P002FlowerBag);
    const Vec2 home = child.awaitTouchable("001").getWorldPosition();
    // Flower 001 goes to the outline of 002 and must come back to within one unit of where it lay.
    child.put("001", Child::node("002_s").getWorldPosition());
    EXPECT_LT(child.awaitTouchable("001").getWorldPosition().distance(home), 1);

    pinFlowers(child);
    // Sewing 0.6 of the seam is not enough for the star, but the stitches stay and count towards
    // it below.
    sewSeam(child, 0.6f);
    EXPECT_EQ(litStars(), 0);
    // The right end alone is far from a whole seam.
    const Rect line = Child::node("tipsline001").getWorldBoundingBox();
    const Vec2 rightEnd = line.center() + Vec2(line.width / 2 + 55, -50);
    child.stroke({Child::middleOf(child.awaitTouchable("needle001")), rightEnd, rightEnd - Vec2(line.width / 2, 20)},
                 300);
    EXPECT_EQ(litStars(), 1);
}

TEST(Bag, StarsComeOnceForABigDecorationAndForFiveKindsOfSticker) {
    Child child({.settings = {{"total_stars", 4}}});
    child.enter(GameNumber::P002FlowerBag);
    playUpToStickers(child);
    const float usualHeight = Child::node("bigdeco").getPositionY();
    buyItem(child, 3);
    child.wait(2);
    child.look("tall-decoration");
    // The third decoration replaces the first and sits 124 higher, while the star for a big
    // decoration is not given again.
    EXPECT_EQ(Child::node("bigdeco").getPositionY(), usualHeight + 124);
    EXPECT_EQ(litStars(), 2);

    goOnToStickers(child);
    // This drop misses the bag, so no sticker is added and the next button stays hidden.
    dragItem(child, 1, {200, 80});
    child.wait(1);
    const DecorationLayer& stickers = *Child::findKind<DecorationLayer>();
    EXPECT_EQ(stickers.getDecorationsCount(), 0);
    EXPECT_FALSE(Child::sees("button/next.png"));
    // Eight taps, but with 0 and 1 repeated, still leave two stars. The new number 8 then lights
    // the third.
    for (const int number : {0, 1, 1, 1, 2, 4, 0, 6}) tapItem(child, number);
    EXPECT_EQ(litStars(), 2);
    tapItem(child, 8);
    EXPECT_EQ(litStars(), 3);
    EXPECT_EQ(stickers.getDecorationsCount(DecorationLayer::kCommonCategory), 6);
}

TEST(Bag, ThePictureHoldsTheStickersThatStayedAndIsNotSqueezedByABounce) {
    Child child;
    child.enter(GameNumber::P002FlowerBag);
    playUpToStickers(child);
    goOnToStickers(child);
    // Stickers land 30 up and to the left of the finger.
    const Vec2 middle = Child::node("bag").getWorldPosition() + Vec2(30, -30);
    // The two gems go 220 to either side of the middle and 20 below it.
    dragItem(child, 4, middle + Vec2(-220, -20));
    dragItem(child, 4, middle + Vec2(220, -20));
    child.awaitTouchable("button/next.png");
    tapItem(child, 0);
    child.tap(middle + Vec2(0, -200));
    child.tap("button/next.png");

    const Image bag = savedBag(child);
    // The gem is told from the cloth by its blue, which must exceed red by more than 30.
    const auto isBlueGem = [&bag](int x, int y) { return bag.at(x, y).b > bag.at(x, y).r + 30; };
    // The picture is 670 by 720, so its middle is (335, 360). The left gem lies at column 335 -
    // 220 = 115 and row 360 + 20 = 380, since rows count downwards.
    EXPECT_TRUE(isBlueGem(335 - 220, 380));
    for (int x = 335 + 200; x < 670; ++x) ASSERT_FALSE(isBlueGem(x, 380)) << x;
    // Row 665 is close to the lower end of the bag. A picture taken while the bag was squashed
    // would be clear here.
    EXPECT_EQ(bag.at(335, 360 + 305).a, 255);
}

TEST(Bag, ASecondBagReplacesTheFirstInEverybodysHands) {
    Child child;
    // The cloth's colour, on average.
    const auto redOverBlue = [&child](const Model& model) {
        const Image screen = child.screen();
        const Vec2 hand = model.m_skeleton->getSlotWorldPosition("bag");
        int sum = 0;
        for (int x = -40; x < 40; ++x) {
            for (int y = 50; y < 90; ++y) {
                // Screen rows count downwards and world heights upwards, so the hand's height is
                // taken from the screen's. Adding 50 to 89 then samples the cloth below the hand.
                const Color4 pixel =
                    screen.at(static_cast<int>(hand.x) + x, screen.getHeight() - static_cast<int>(hand.y) + y);
                sum += pixel.r - pixel.b;
            }
        }
        // The mean over 3200 pixels, above zero for a reddish cloth and below it for a bluish one.
        return sum / (80 * 40);
    };
    // The bag hangs in front of the heroine, where her entrance sparkles for a while.
    const auto heroineOnceSettled = [&child]() -> Model& {
        Model& heroine = awaitShow(child);
        child.wait(2.5);
        return heroine;
    };
    enterWithBag(child, 5);
    makeBag(child, 1);
    EXPECT_GT(redOverBlue(heroineOnceSettled()), 40);

    enterWithBag(child, 7);
    makeBag(child, 1);
    EXPECT_LT(redOverBlue(heroineOnceSettled()), 0);
    tapItem(child, 4);
    // Gives the newly called model time to settle before her bag is sampled too.
    child.wait(2.5);
    EXPECT_LT(redOverBlue(*findModel("mirel")), 0);
}

TEST(Bag, TheFinishSparklesOnTheSceneLayoutInTheMiddleOfTheScreen) {
    Child child;
    child.enter(GameNumber::P002FlowerBag);
    makeBag(child, 1);
    // at(0) throws when no sparkle exists, so the lines below have a node to look at.
    const Node* sparkle = Child::findAll("particles/complete.plist").at(0);
    EXPECT_EQ(sparkle->getParent(), Child::findKind<PlayScene>()->layout());
    EXPECT_TRUE(isNear(sparkle->getWorldPosition(), visibleSize().center(), 1));
}

TEST(Bag, APictureThatCannotBeWrittenIsLoggedAndTheShowGoesOnWithoutTheOldOne) {
    Child child;
    // Leaves an older picture behind. If it stayed after the failed write, the show would hang the
    // wrong bag on the models.
    ASSERT_TRUE(Image(670, 720).save(child.dataFolder() + "bag.png"));
    // Refuses this one file and lets other writes through, so the rest of the game goes on as
    // usual.
    service<FileSystem>().setWriteGate([](const std::string& path) { return !path.ends_with("bag.png"); });
    child.enter(GameNumber::P002FlowerBag);
    makeBag(child, 1);
    EXPECT_THAT(child.recorder().logLines(), Contains(HasSubstr("could not save bag.png")));
    EXPECT_FALSE(service<FileSystem>().exists(child.dataFolder() + "bag.png"));
    EXPECT_EQ(playShow(child), 2);
    EXPECT_THAT(child.recorder().missing(), IsEmpty());
}

TEST(Bag, RandomFingersBetweenTheStepsNeverStrandIt) {
    Child child;
    // The fixed seed makes a failing run repeatable.
    Random random(7);
    // Below the buttons, which would end the game.
    const auto anywhere = [&random] { return Vec2(random.range(300, 1360), random.range(110, 630)); };
    const auto fidget = [&] {
        for (int i = 0; i < 60; ++i) {
            child.down(anywhere(), 0);
            child.down(anywhere(), 1);
            child.slide(anywhere(), random.range(0.05f, 0.3f), random.below(2));
            // On even rounds finger 0 is cancelled and finger 1 lifted, on odd rounds the other
            // way round. Both ways of ending a touch occur, and no finger stays down after a
            // round.
            child.cancel(i % 2);
            child.up(1 - i % 2);
        }
        child.wait(3);
    };
    const auto placeAll = [&child](std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // The random fingers may have placed a piece already. It can no longer be touched
            // then, and put would wait for it in vain.
            if (Child::isTouchable(Child::node(name))) child.put(name, Child::node(name + "_s").getWorldPosition());
        }
        child.wait(5);
    };

    child.enter(GameNumber::P002FlowerBag);
    fidget();
    placeAll({"001", "002", "003"});
    fidget();
    // Random strokes may even have finished the seam, in which case the needle is gone.
    if (Child::find("needle001")) sewSeam(child);
    fidget();
    placeAll({"acc001", "acc002", "acc003"});
    fidget();
    // A stray tap may have opened a dialog, which would cover the items needed next.
    if (Child::sees("cancel")) answerDialog(child, "cancel");
    tapItem(child, 4);
    goOnToStickers(child);
    fidget();
    if (Child::sees("cancel")) answerDialog(child, "cancel");
    addStickers(child, 5);
    child.tap("button/next.png");
    awaitShow(child);
    fidget();
    EXPECT_EQ(playShow(child), 3);
}

TEST(Bag, ThePickerSurvivesInterruptions) {
    // The first function brings the game to the state in which it is interrupted, and the second
    // must be able to go on from there.
    expectToSurviveInterruptions(
        [](Child& child) {
            child.enter(GameNumber::P002Select);
            child.skipTalk();
            child.awaitTouchable("button/home.png");
        },
        [](Child& child) {
            child.tap("003");
            child.awaitScene(GameNumber::P002FlowerBag);
        });
}

TEST(Bag, TheWorkshopSurvivesInterruptions) {
    expectToSurviveInterruptions(
        [](Child& child) {
            child.enter(GameNumber::P002FlowerBag);
            pinFlowers(child);
            // Half a seam is left for the interruption, so the second function has to finish a
            // step already begun.
            sewSeam(child, 0.5f);
        },
        [](Child& child) {
            sewSeam(child);
            fixTapes(child);
            chooseBigDecoration(child, 4);
            child.takePhotoAndClose();
            goOnToStickers(child);
            addStickers(child, 1);
        });
}

}  // namespace

}  // namespace glim
