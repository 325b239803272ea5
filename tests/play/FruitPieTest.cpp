/*
 * Plays the two cooking scenes of a pie game through a simulated child and checks the stars,
 * sounds, particles and scene changes that follow. The playUpTo helpers chain the shared gesture
 * routines in the order of the game, so that a test can start its own checks in the middle. Time
 * passes through calls such as wait and await, which makes the order and the length of the waits
 * part of what is tested. The last tests follow the decorated pie from the picture written to the
 * data folder to the foods of the feast.
 */
#include <gmock/gmock.h>

#include "app/Common.h"
#include "engine/core/Random.h"
#include "engine/graphics/Image.h"
#include "engine/io/FileSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarProgressBar.h"
#include "play/routines/Finale.h"
#include "play/routines/FruitPie.h"
#include "play/routines/Map.h"
#include "play/routines/Menus.h"

namespace glim {
namespace {

using testing::Contains;
using testing::HasSubstr;

int litStars() {
    return Child::findKind<StarProgressBar>()->getLitStars();
}

// Leaves the first scene at the point where dipWand or stirJam can follow. The steps build on each
// other, so their order must stay.
void playUpToTheWand(Child& child) {
    child.enter(GameNumber::P007FruitPie);
    peelBanana(child);
    cutPlums(child);
    fillPot(child);
}

// Enters the second scene directly, so nothing cooked in the first one is needed for it.
void playUpToTheJam(Child& child) {
    child.enter(GameNumber::P007FruitPie02);
    layPastry(child);
    trimPastry(child);
    pinchFolds(child);
}

void playUpToDecorating(Child& child) {
    playUpToTheJam(child);
    pourJam(child);
}

using FruitPie = PlayTest;

TEST_P(FruitPie, IsPlayedFromTheMapToTheFeastAndBack) {
    openFromMap(child, GameNumber::P007FruitPie);
    const int before = DataManager::getTotalStars();
    EXPECT_EQ(playFruitPie(child), 3);
    // The total is compared only once the map has been reached, because a game's award is booked
    // there.
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), before + 3);
}

PLAY_AT_EVERY_SIZE(FruitPie);

TEST(FruitPieChain, AToddlerWhoScribblesWithTwoFingersGetsToTheDecorations) {
    Child child;
    Random random;
    const auto anywhere = [&random] { return Vec2(random.range(280, 1180), random.range(80, 600)); };
    const auto scribble = [&] {
        child.down(anywhere());
        // In about one round of four a second finger goes down and up while the first one is still
        // held.
        if (random.below(4) == 0) {
            child.down(anywhere(), 1);
            child.up(1);
        }
        for (int strokes = random.below(6); strokes > 0; --strokes) child.slide(anywhere(), 0.4);
        child.up();
    };

    child.enter(GameNumber::P007FruitPie);
    child.skipTalk();
    // The limit turns a game that gets stuck into a failed test instead of an endless one. The
    // icon of the big decorations is the sign that the decorating has been reached.
    for (int i = 0; i < 20000 && Child::findAll("firsticon/bigdeco.png").empty(); ++i) scribble();
    EXPECT_EQ(Child::scene(), GameNumber::P007FruitPie02);
    decoratePie(child);
    servePie(child);
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

TEST(FruitPieJam, SurvivesInterruptions) {
    expectToSurviveInterruptions(playUpToTheWand, stirJam);
}

TEST(FruitPieJam, OnlyTheRightGesturesMoveTheFruit) {
    Child child;
    child.enter(GameNumber::P007FruitPie);
    child.skipTalk();
    // Pulling the banana 150 points aside must leave it in place, while the tap that follows
    // removes it.
    child.drag("banana", Child::middleOf(child.awaitTouchable("banana")) + Vec2(150, 0));
    EXPECT_TRUE(Child::sees("banana"));
    child.tap("banana");
    EXPECT_FALSE(Child::sees("banana"));

    cutPlums(child);
    EXPECT_EQ(litStars(), 1);
    child.await("the fire", [] { return Child::node("fireParticle").isShown(); });
    const Node& half = child.awaitTouchable("plum1_left");
    child.drag("plum1_left", half.getWorldPosition() + Vec2(-100, 60));
    // The same node is expected to have changed its parent, so the half is moved to the plate and
    // not replaced by a copy.
    EXPECT_EQ(half.getParent(), &Child::node("plate"));
}

TEST(FruitPieJam, ArrowsThatComeWhileAPhotoIsOpenStay) {
    Child child;
    child.enter(GameNumber::P007FruitPie);
    peelBanana(child);
    // The camera is opened straight after the peeling, so the arrow falls due during the six
    // seconds behind the photo. It must still be there after the photo is closed.
    child.tap("button/camera.png");
    child.wait(6);
    child.tap("cancel");
    child.wait(1);
    EXPECT_TRUE(Child::node("plum1_arrow").isVisible());
}

TEST(FruitPieJam, CooksOnlyWhileTheWandIsHeld) {
    Child child;
    playUpToTheWand(child);
    dipWand(child);
    child.wait(3);
    EXPECT_TRUE(Common::sound().isPlaying("Common:025"));
    child.up();
    // Twenty seconds without a finger are far more than the cooking needs, so a timer that ran on
    // by itself would change the scene here.
    child.wait(20);
    EXPECT_EQ(Child::scene(), GameNumber::P007FruitPie);
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));

    // What is left takes less than the whole, and the sound ends with it although the finger stays down.
    dipWand(child);
    // Three seconds did not finish the cooking before, so 2.5 can only be enough if the earlier
    // stirring still counts.
    child.wait(2.5);
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));
    child.awaitScene(GameNumber::P007FruitPie02);
}

TEST(FruitPieJam, TheSugarTipsAsItSetsOffForThePot) {
    Child child;
    child.enter(GameNumber::P007FruitPie);
    peelBanana(child);
    cutPlums(child);
    flickFruit(child);
    const auto& vessel = Child::nodeAs<QFSkeletonAnimation>("sugar_skeleton");
    const Node& sugar = Child::node("sugar");
    const float tipping = vessel.getAnimationDuration("aniPull01");
    // With this minimum the first look, 0.1 s before the end of the tipping, comes no earlier than
    // the 0.2 s that the move takes.
    ASSERT_GT(tipping, 0.3f);

    child.awaitTouchable("sugar_skeleton");
    child.drag("sugar_skeleton", Child::node("pot_b").getWorldPosition());
    EXPECT_EQ(vessel.getAnimationName(), "aniPull01");
    // If the tipping lasts 0.5 s, the looks fall at 0.4 s and 0.55 s. Were the tipping to wait for
    // the move, the sugar would run only after 0.7 s and the second look would fail.
    child.wait(tipping - 0.1);
    EXPECT_EQ(sugar.getOpacity(), 0);
    // The move to the pour point takes 0.2 s, and the sugar begins to run no later for it.
    child.wait(0.15);
    EXPECT_GT(sugar.getOpacity(), 0);
}

TEST(FruitPieJam, TheJuiceStaysOutWhileTheWandStirs) {
    Child child;
    playUpToTheWand(child);
    dipWand(child);
    child.wait(2);
    ASSERT_TRUE(Common::sound().isPlaying("Common:025"));
    EXPECT_FALSE(Child::node("fruit_particle").isShown());
}

// Being hidden and being put out are different states: while the wand is held the particles may be
// out of sight, but they stay active. Letting go must end both at once, which is why no wait
// follows the release.
TEST(FruitPieJam, TheJuiceIsPutOutOnlyWhenTheWandIsLetGo) {
    Child child;
    playUpToTheWand(child);
    const auto& juice = Child::nodeAs<ParticleSystem>("fruit_particle");
    EXPECT_TRUE(juice.isActive());
    dipWand(child);
    child.wait(1);
    EXPECT_TRUE(juice.isActive());
    child.up();
    EXPECT_FALSE(juice.isActive());
    EXPECT_FALSE(juice.isShown());
}

TEST(FruitPieJam, LeavingWhileStirringEndsTheSound) {
    Child child;
    playUpToTheWand(child);
    dipWand(child);
    child.wait(1);
    // The finger is still down when the scene changes, so the sound cannot have been ended by a
    // release.
    child.enter(GameNumber::P012Main);
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));
}

TEST(FruitPiePastry, SurvivesInterruptions) {
    expectToSurviveInterruptions(playUpToTheJam, [](Child& child) {
        pourJam(child);
        decoratePie(child);
        servePie(child);
    });
}

TEST(FruitPiePastry, IsCutInOrderEvenWhenTheScissorsAreDroppedInMidSnip) {
    Child child;
    child.enter(GameNumber::P007FruitPie02);
    layPastry(child);
    // The first 3 comes too early and must not upset the order. After 1, 2 and 3 there is still
    // one star, and the fourth cut brings the second.
    for (int cut : {3, 1, 2, 3}) {
        snip(child, cut);
        child.up();
    }
    child.wait(2);
    EXPECT_EQ(litStars(), 1);
    snip(child, 4);
    child.up();
    child.wait(1);
    EXPECT_EQ(litStars(), 2);
}

TEST(FruitPieDecoration, NextComesWithATapAndTheThirdStarWithTheFifthDecoration) {
    Child child;
    playUpToDecorating(child);
    const Vec2 pie = Child::node("pinched_wrapper").getWorldPosition();
    chooseCategory(child, "p007_littledeco");
    // This one is dropped 240 points above the middle of the pie and must not stay, which is why
    // five drags leave four decorations.
    dragItem(child, 1, pie + Vec2(0, 240));
    child.wait(1);
    for (int i = 0; i < 4; ++i) dragItem(child, 1, pie);
    child.wait(1);
    EXPECT_EQ(Child::findAll("littledeco/001.png").size(), 4u);
    EXPECT_FALSE(Child::sees("button/next.png"));
    EXPECT_EQ(litStars(), 2);

    tapItem(child, 2);
    tapItem(child, 0);
    child.wait(4);
    // After both taps no 002.png is left in view, and yet the button and the third star have come.
    EXPECT_FALSE(Child::sees("littledeco/002.png"));
    EXPECT_TRUE(Child::sees("button/next.png"));
    EXPECT_EQ(litStars(), 3);
}

/// Blueberry-coloured pixels in the left and in the right half of a box of an image, whose rows run downwards.
struct Berries {
    int left = 0;
    int right = 0;
};

// A pixel counts if it is opaque, its blue is more than 30 above its red, and its red is above its
// green: 60, 40, 120 counts, but 60, 40, 90 does not. With rows running downwards, bottom() is the
// first row and top() the one after the last. A box of {60, 40, 200, 60} covers columns 60 to 259
// and rows 40 to 99, and column 160 already belongs to the right half.
Berries countBerries(const Image& image, Rect box) {
    const auto isBlueberry = [](Color4 pixel) { return pixel.a == 255 && pixel.b > pixel.r + 30 && pixel.r > pixel.g; };
    Berries berries;
    for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
        for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
            (x < box.center().x ? berries.left : berries.right) += isBlueberry(image.at(x, y));
        }
    }
    return berries;
}

/// The same for a food at the feast, as the animals see it.
Berries countBerriesOnScreen(Child& child, const Node& food) {
    const Image screen = child.screen();
    const float pixels = director().getPixelsPerPoint();
    const Rect box = food.getWorldBoundingBox();
    // Scene points count upwards and image rows downwards, so the box is turned over. With two
    // pixels to a point, a screen 1440 pixels high and a top at 300, the first row is 1440 - 600 =
    // 840.
    return countBerries(screen, {box.left() * pixels, screen.getHeight() - box.top() * pixels, box.width * pixels,
                                 box.height * pixels});
}

TEST(FruitPieDecoration, TheAnimalsGetThePieAsItWasDecorated) {
    // The number of the item to drag, not how many berries are laid.
    constexpr int kBlueberries = 4;
    constexpr Rect kMiddleOfThePicture{60, 40, 200, 60};

    // The second pie has its berries on the other side, so that an old picture would show.
    Child child;
    for (const float side : {-1.0f, 1.0f}) {
        playUpToDecorating(child);
        const Vec2 pie = Child::node("pinched_wrapper").getWorldPosition();
        chooseCategory(child, "p007_littledeco");
        tapItem(child, 1);
        dragItem(child, kBlueberries, pie + Vec2(120 * side, 0));
        servePie(child);
        // Two decorations are too few for the third star.
        EXPECT_EQ(handOver().finaleStars, 2);

        const auto picture = Image::load(child.dataFolder() + "p007_food.png");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->getWidth(), 320);
        EXPECT_EQ(picture->getHeight(), 140);
        // The corner must be transparent, so that the pie is saved without what lies behind it.
        EXPECT_EQ(picture->at(2, 2).a, 0);
        const Berries saved = countBerries(*picture, kMiddleOfThePicture);
        EXPECT_GT(side < 0 ? saved.left : saved.right, 200) << side;
        EXPECT_EQ(side < 0 ? saved.right : saved.left, 0) << side;

        child.await("the pies", [] { return Child::sees("p007_food.png"); });
        EXPECT_EQ(Child::findAll("p007_food.png").size(), 3u);
        child.wait(1.2);
        const Berries served = countBerriesOnScreen(child, Child::node("food1"));
        EXPECT_GT(side < 0 ? served.left : served.right, 40) << side;
        EXPECT_EQ(side < 0 ? served.right : served.left, 0) << side;
    }
}

TEST(FruitPieDecoration, TheChainGoesOnWithoutAnOlderPieWhenThePictureCannotBeWritten) {
    Child child;
    // An older picture is laid down first. The gate then refuses just this file name, so the old
    // file stays on the disk and would show at the feast if the game fell back on it.
    ASSERT_TRUE(Image(320, 140).save(child.dataFolder() + "p007_food.png"));
    playUpToDecorating(child);
    service<FileSystem>().setWriteGate([](const std::string& path) { return !path.ends_with("p007_food.png"); });
    decoratePie(child);
    servePie(child);
    EXPECT_THAT(child.recorder().logLines(), Contains(HasSubstr("could not save p007_food.png")));
    child.awaitTouchable("food3");
    child.wait(3);
    EXPECT_FALSE(Child::sees("p007_food.png"));
    EXPECT_EQ(playFinale(child), 3);
}

}  // namespace
}  // namespace glim
