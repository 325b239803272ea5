/*
 * Plays the spring garden in its order: the dots in the magic book mend the crystal, the wand
 * revives the tree, and the fruit goes into the basket. The helpers bring a fresh child to the
 * stage that a test is about, and the tests then look at lines, lit stars, sounds and the parents
 * of nodes. Stars add up within a visit, so the harvest tests already start with the one from the
 * book.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/Common.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarProgressBar.h"
#include "play/routines/Map.h"
#include "play/routines/SpringGarden.h"

namespace glim {
namespace {

int litStars() {
    return Child::findKind<StarProgressBar>()->getLitStars();
}

std::size_t linesDrawn() {
    return Child::findAll("p006/line.png").size();
}

// A caught fruit becomes a descendant of the basket's layer, so its place in the node tree tells
// more than its position on the screen.
bool isInBasket(std::string_view fruit) {
    return Child::node("basket_layer").isAncestorOf(&Child::node(fruit));
}

void enterGarden(Child& child) {
    child.enter(GameNumber::P006Spring);
    child.skipTalk();
}

void growFruit(Child& child) {
    enterGarden(child);
    mendCrystal(child);
    reviveTree(child);
}

/// Visits the garden until each of the three pictures has come up and has been solved in that way.
void expectToSolveEveryPicture(const std::function<void(Child&, const std::vector<Vec2>&)>& solve) {
    Child child;
    std::set<int> solved;
    // The picture that comes up is not in the test's hands, so the garden is visited again until
    // three different ones were met. The limit of 30 visits ends the test if one of them stays
    // away.
    for (int visit = 0; visit < 30 && solved.size() < 3; ++visit) {
        enterGarden(child);
        const int picture = openMagicBook(child);
        // A picture that was solved before is not inserted again, and the visit goes straight to
        // the Back key.
        if (solved.insert(picture).second) {
            const std::vector<Vec2> dots = dotsOf(picture);
            solve(child, dots);
            // A chain of dots has one line fewer than it has dots.
            EXPECT_EQ(linesDrawn(), dots.size() - 1) << picture;
            child.wait(0.4);
            child.look("picture");
            child.awaitTouchable("wand");
            EXPECT_EQ(litStars(), 1);
            EXPECT_THAT(Child::imageOf(Child::node("crystal")), testing::EndsWith("_g.png"));
        }
        child.key(Key::Back);
        child.awaitScene(GameNumber::P012Main);
    }
    EXPECT_EQ(solved.size(), 3u);
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

using SpringGarden = PlayTest;

TEST_P(SpringGarden, PlaysFromTheMapThroughTheFinaleAndBackWithThreeStars) {
    openFromMap(child, GameNumber::P006Spring);
    // Read before playing, because the total may already hold stars from elsewhere.
    const int starsBefore = DataManager::getTotalStars();
    EXPECT_EQ(playSpringGarden(child), 3);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), starsBefore + 3);
    EXPECT_EQ(handOver().finaleGame, GameNumber::P006Spring);
}

PLAY_AT_EVERY_SIZE(SpringGarden);

TEST(SpringGardenDots, EveryPictureCanBeTraced) {
    expectToSolveEveryPicture([](Child& child, const std::vector<Vec2>& dots) { child.stroke(dots); });
}

TEST(SpringGardenDots, EveryPictureCanBeTapped) {
    expectToSolveEveryPicture([](Child& child, const std::vector<Vec2>& dots) {
        for (const Vec2 dot : dots) child.tap(dot);
    });
}

TEST(SpringGardenDots, OnlyTheNextDotJoinsAndAFinishedPictureTakesNoMoreLines) {
    Child child;
    enterGarden(child);
    const std::vector<Vec2> dots = dotsOf(openMagicBook(child));
    // Three ways to go wrong, none of which may draw a line: a tap that skips the second dot, a
    // drag that starts where the chain has not arrived yet, and a drag that starts rightly at the
    // first dot but jumps to the third.
    child.tap(dots[2]);
    child.drag(dots[1], dots[2]);
    child.down(dots[0]);
    child.move(dots[2]);
    child.up();
    EXPECT_EQ(linesDrawn(), 0u);
    EXPECT_FALSE(Child::sees("dot1_s.png"));

    child.stroke(dots);
    const auto& sparkle = dynamic_cast<const ParticleSystem&>(Child::node("particles/box.plist"));
    child.down(dots.back());
    EXPECT_FALSE(sparkle.isActive()) << "a finished picture is traced on";
    // Going from the last dot back to the first must not close the outline with an extra line.
    child.move(dots.front());
    child.up();
    EXPECT_EQ(linesDrawn(), dots.size() - 1);
    EXPECT_TRUE(Child::sees("dot1_s.png"));
    child.awaitTouchable("wand");
    EXPECT_EQ(litStars(), 1);
}

TEST(SpringGardenDots, OneFingerGivesEveryHintFromTheEndOfTheChain) {
    Child child;
    enterGarden(child);
    const std::vector<Vec2> dots = dotsOf(openMagicBook(child));
    child.wait(35);
    // The hints share one finger node, however long the child stays idle.
    EXPECT_EQ(Child::findAll("finger").size(), 1u);

    // A tap on the second dot joins it to the first, so the next hint has to start from there.
    child.tap(dots[1]);
    child.wait(1);
    child.await("the next hint", [] { return Child::node("finger").getOpacity() > 0; });
    EXPECT_LT(Child::node("finger").getWorldPosition().distance(dots[1]), 1);
}

TEST(SpringGardenRules, TheWandsMovesAddUpOverSeveralDrags) {
    Child child;
    enterGarden(child);
    mendCrystal(child);
    // 139 and 100 make 239, which is not enough; the single step below makes 240 and revives the
    // tree. The sum has to outlast the lifting of the finger.
    waveWand(child, 139);
    waveWand(child, 100);
    child.wait(1);
    EXPECT_FALSE(Child::sees("curtain_skeleton"));
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));

    waveWand(child, 1);
    child.wait(7);
    EXPECT_TRUE(Child::sees("curtain_skeleton") && Child::sees("fruit006") && Child::sees("butterfly"));
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));
}

TEST(SpringGardenRules, TheBasketCatchesWhatIsBelowItButNotWhatIsBesideOrAboveIt) {
    Child child;
    growFruit(child);
    const Rect basket = Child::node("basket_layer").getWorldBoundingBox();
    const auto dropAt = [&child](Vec2 stalk) {
        // The finger holds a fruit 30 to the right of and 30 below its position, so the same
        // offset is added to the target to bring the fruit itself to the wanted point.
        child.drag("fruit001", stalk + Vec2(30, -30));
        child.wait(1);
        return isInBasket("fruit001");
    };
    // A fruit 15 inside the left edge misses, while one 25 inside goes in below, even from under
    // the bottom edge. The catch comes last because the misses leave the fruit free for another
    // drag.
    EXPECT_FALSE(dropAt({basket.left() + 15, basket.center().y}));
    EXPECT_FALSE(dropAt({basket.center().x, basket.top() + 5}));
    EXPECT_TRUE(dropAt({basket.left() + 25, basket.bottom() - 5}));
}

TEST(SpringGardenRules, TwoQuickLastDropsWinOneStar) {
    Child child;
    growFruit(child);
    // Four are picked one after the other, which leaves two to be dropped without any wait between
    // them.
    for (const int fruit : {1, 2, 3, 4}) pickFruit(child, fruit);
    for (const char* fruit : {"fruit005", "fruit006"}) {
        // Taken where the grip will hold it, it needs no time to come to the finger.
        const Vec2 grip{30, -30};
        child.down(Child::node(fruit).getWorldPosition() + grip);
        child.move(Child::node("basket_layer").getWorldPosition() + grip);
        child.up();
    }
    child.wait(2);
    // One star is from the book and one from the harvest; a harvest counted at both drops would
    // show three. It is read before the scene changes.
    EXPECT_EQ(litStars(), 2);
    child.awaitScene(GameNumber::P007FruitPie03);
    EXPECT_EQ(handOver().finaleStars, 2);
}

TEST(SpringGardenRules, LeavingWithTheWandInHandEndsItsSound) {
    Child child;
    enterGarden(child);
    mendCrystal(child);
    child.down(Child::middleOf(child.awaitTouchable("wand")));
    child.wait(1);
    // Without a sound running at this point, the silence checked after leaving would prove
    // nothing.
    ASSERT_TRUE(Common::sound().isPlaying("Common:025"));
    child.key(Key::Back);
    child.awaitScene(GameNumber::P012Main);
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));
}

TEST(SpringGardenInterrupted, InTheBook) {
    // Filled by the first function and read by the second, so it has to live outside both.
    std::vector<Vec2> dots;
    const auto joinTwo = [&dots](Child& child) {
        enterGarden(child);
        dots = dotsOf(openMagicBook(child));
        child.tap(dots[1]);
    };
    expectToSurviveInterruptions(joinTwo, [&dots](Child& child) {
        // The second dot is already joined, and a stroke has to start at the end of the chain.
        child.stroke({dots.begin() + 1, dots.end()});
        child.awaitTouchable("wand");
    });
}

TEST(SpringGardenInterrupted, DuringTheHarvest) {
    const auto pickOne = [](Child& child) {
        growFruit(child);
        pickFruit(child, 1);
    };
    expectToSurviveInterruptions(pickOne, [](Child& child) {
        for (int fruit = 2; fruit <= 6; ++fruit) pickFruit(child, fruit);
        child.awaitScene(GameNumber::P007FruitPie03);
    });
}

}  // namespace
}  // namespace glim
