/*
 * Plays the butterfly game through its three scenes: digging, planting, dusting and choosing a
 * mushroom in P010Butterfly, feeding the caterpillar in P010Butterfly02, and opening the cocoon
 * and releasing the butterfly in P010Butterfly03. Within the garden the steps must come in that
 * order, since finishing one brings the next. The chosen mushroom is carried along to the last
 * scene, where it decides the butterfly's skin. The later scenes can also be entered directly,
 * which keeps tests about them short.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/photo/SavePhotoLayer.h"
#include "game/progress/DataManager.h"
#include "game/stars/StarProgressBar.h"
#include "paint/HVEraserLayer.h"
#include "play/routines/ButterflyGarden.h"
#include "play/routines/Map.h"
#include "scenes/p010/Caterpillar.h"

namespace glim {
namespace {

// Needs a scene with a star bar, since the found bar is used without a check for null.
int litStars() {
    return Child::findKind<StarProgressBar>()->getLitStars();
}

std::string butterflySkin() {
    return Child::nodeAs<QFSkeletonAnimation>("butterfly").getSkinName();
}

// Leaves the plots dug and the seeds as the next thing to move.
void digTheGarden(Child& child) {
    child.enter(GameNumber::P010Butterfly);
    child.skipTalk();
    digHoles(child);
}

/// In the caterpillar's scene, once it follows the finger.
Caterpillar& meetCaterpillar(Child& child) {
    child.enter(GameNumber::P010Butterfly02);
    child.wait(2);
    // The reference belongs to the running scene and must not be used after leaving it.
    return *Child::findKind<Caterpillar>();
}

using ButterflyGarden = PlayTest;

TEST_P(ButterflyGarden, PlaysFromTheMapAndBackWithThreeStars) {
    openFromMap(child, GameNumber::P010Butterfly);
    const int starsBefore = DataManager::getTotalStars();
    const float width = GetParam().width;
    // The screen width picks the mushroom, so the sizes also cover different choices: a width of
    // 1024 takes 1, 1600 takes 2 and 2048 takes 3.
    EXPECT_EQ(playButterflyGarden(child, width < 1200 ? 1 : width < 2000 ? 2 : 3), 3);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), starsBefore + 3);
}

PLAY_AT_EVERY_SIZE(ButterflyGarden);

TEST(ButterflyGardenRules, EachMushroomLeadsToItsOwnButterfly) {
    Child child;
    // Mushroom 1 is also what a game without a choice gets, so it comes last. A choice that was
    // not stored, or one left over from the previous round, then shows up as the wrong skin.
    for (const int mushroom : {2, 3, 1}) {
        digTheGarden(child);
        plantSeeds(child);
        dustSprouts(child);
        chooseMushroom(child, mushroom);
        EXPECT_THAT(Child::imageOf(Child::node("mushroom")), testing::EndsWith(fmt::format("00{}_f.png", mushroom)));
        feedCaterpillar(child);
        EXPECT_EQ(butterflySkin(), fmt::format("butterfly0{}", mushroom));
    }
}

TEST(ButterflyGardenRules, TheLaterScenesPlayWithoutAChoice) {
    Child child;
    child.enter(GameNumber::P010Butterfly02);
    feedCaterpillar(child);
    EXPECT_EQ(butterflySkin(), "butterfly01");

    child.wait(2);
    // Tapped by position, because the cocoon is not ready to answer yet. The tap must have no
    // effect, and openCocoon must still work afterwards.
    child.tap(Child::middleOf("cocoon"));
    EXPECT_FALSE(Child::sees("butterfly")) << "the cocoon is still being spun";
    openCocoon(child);
    EXPECT_EQ(releaseButterfly(child), 3);
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

TEST(ButterflyGardenRules, ASeedFitsOnlyItsOwnHole) {
    Child child;
    digTheGarden(child);
    const Vec2 home = child.awaitTouchable("seed001").getPosition();
    // Seed 1 goes to the outline of hole 2. It must return to its place, and soil may appear over
    // neither hole.
    child.put("seed001", Child::node("seed002_s").getWorldPosition());
    EXPECT_LT(child.awaitTouchable("seed001").getPosition().distance(home), 1);
    EXPECT_FALSE(Child::sees("soil01") || Child::sees("soil02"));
}

TEST(ButterflyGardenRules, TwoSeedsInTheAirAtOnceWinOneStar) {
    Child child;
    digTheGarden(child);
    plantSeed(child, 1);
    // Lets the first seed land, so just the next two overlap.
    child.wait(2);
    for (const int plot : {2, 3}) {
        child.down(Child::middleOf(fmt::format("seed00{}", plot)));
        child.move(Child::node(fmt::format("seed00{}_s", plot)).getWorldPosition());
        // No wait follows the release, so seed 3 is taken while seed 2 is still on its way.
        child.up();
    }
    // If seed 2 had landed by now, the two would not overlap and the checks below would prove
    // nothing.
    ASSERT_FALSE(Child::sees("soil02"));
    child.wait(3);
    EXPECT_TRUE(Child::sees("soil02") && Child::sees("soil03"));
    // Both landings see the planting finished, but the star may be lit just once.
    EXPECT_EQ(litStars(), 1);
    EXPECT_TRUE(Child::sees("fairyDust"));
}

TEST(ButterflyGardenRules, OnlyTheShovelIsHeldInFrontAndAMissPutsItBackAtOnce) {
    Child child;
    child.enter(GameNumber::P010Butterfly);
    child.skipTalk();
    Node& shovel = child.awaitTouchable("shovel");
    // Read before the first touch, as this is the order the shovel must return to after a miss.
    const int ownZ = shovel.getLocalZOrder();
    EXPECT_LT(ownZ, 999);
    child.down(Child::middleOf(shovel));
    EXPECT_EQ(shovel.getLocalZOrder(), 999);
    // Let go where it was taken, far from every plot: it starts for home, and is back in its place before it is there.
    child.up();
    EXPECT_EQ(shovel.getLocalZOrder(), ownZ);

    // After a dig it comes home still in front of the garden.
    for (const int plot : {3, 2}) {
        child.awaitTouchable("shovel");
        child.put("shovel", Child::node(fmt::format("seed00{}_s", plot)).getWorldPosition());
        child.wait(0.9);
        EXPECT_EQ(child.awaitTouchable("shovel").getLocalZOrder(), 999) << "after digging plot " << plot;
    }
    child.put("shovel", Child::node("seed001_s").getWorldPosition());
    child.wait(0.9);
    plantSeeds(child);
    Node& fairyDust = child.awaitTouchable("fairyDust");
    const int dustZ = fairyDust.getLocalZOrder();
    child.down(Child::middleOf(fairyDust));
    // The dust keeps its own order while it is held, unlike the shovel, which moves to 999.
    EXPECT_EQ(fairyDust.getLocalZOrder(), dustZ);
    EXPECT_LT(dustZ, 999);
    child.up();
}

TEST(ButterflyGardenRules, NoMushroomIsChosenBeforeAllHaveGrown) {
    Child child;
    digTheGarden(child);
    plantSeeds(child);
    // One sprout of three is dusted. Tapping it plays its click animation but must neither change
    // the scene nor start loading the next.
    dustSprout(child, 3);
    child.tap("seedSkeleton003");
    EXPECT_EQ(Child::nodeAs<QFSkeletonAnimation>("seedSkeleton003").getAnimationName(), "aniClick");
    child.wait(5);
    EXPECT_EQ(Child::scene(), GameNumber::P010Butterfly);
    EXPECT_FALSE(Child::isLoading());
}

TEST(ButterflyGardenRules, TheCaterpillarStopsShortOfTheFingerAndStaysInOnePiece) {
    Child child;
    const Caterpillar& caterpillar = meetCaterpillar(child);
    const CaterpillarBody& head = caterpillar.head();

    const Vec2 start = head.getWorldPosition();
    // At 71 the finger is too near to move the head, and at 73 it is just far enough. One step of
    // 12 then leaves 61, which is near enough to stop.
    child.down(start + Vec2(-71, 0));
    child.wait(0.5);
    EXPECT_EQ(head.getWorldPosition(), start);
    child.move(start + Vec2(0, 73));
    child.wait(0.5);
    EXPECT_NEAR(head.getWorldPosition().y, start.y + 12, 0.01);
    EXPECT_NEAR(head.getRotation(), 270, 0.01);

    const Vec2 finger{200, 500};
    child.move(finger);
    child.wait(2);
    // The head walks in steps of 12 until the finger is within about 72, so it comes to rest
    // between 60 and 72 away, which is 66 give or take 6.
    EXPECT_NEAR(head.getWorldPosition().distance(finger), 66, 6);
    const auto& segments = caterpillar.getChildren();
    for (size_t i = 1; i < segments.size(); ++i) {
        // The distance to the previous segment depends on the segment's own width: half of it, but
        // a third for the head. At a width of 60 that is 30, or 20 for the head.
        const float gap = segments[i]->getContentSize().width / (segments[i].get() == &head ? 3 : 2);
        EXPECT_NEAR(segments[i]->getPosition().distance(segments[i - 1]->getPosition()), gap, 0.1);
    }

    // The new target is far off, but the finger lifts before any time passes, so the head must
    // stay where it is.
    child.move({1200, 100});
    child.up();
    const Vec2 stopped = head.getPosition();
    child.wait(0.5);
    EXPECT_EQ(head.getPosition(), stopped);
}

TEST(ButterflyGardenRules, ScribblingIsEnoughToEatTheMushroom) {
    Child child;
    meetCaterpillar(child);
    // A copy of the area, since the layer itself goes away with the scene. The margin of 40 lets
    // strokes run past the edge, as a scribbling hand does.
    const Rect mushroom = Child::findKind<HVEraserLayer>()->getWorldBoundingBox().expanded(40);
    Random scribble;
    child.down(mushroom.center());
    // Ends as soon as the scene changes, and after 150 strokes at the latest, so a mushroom that
    // cannot be eaten fails the test and does not hang it.
    for (int stroke = 0; stroke < 150 && Child::scene() == GameNumber::P010Butterfly02; ++stroke) {
        child.slide(mushroom.origin() + Vec2(mushroom.width * scribble.unit(), mushroom.height * scribble.unit()), 0.4);
    }
    child.up();
    child.awaitScene(GameNumber::P010Butterfly03);
}

TEST(ButterflyGardenRules, TheFlightWaitsForAPhoto) {
    Child child;
    child.enter(GameNumber::P010Butterfly03);
    openCocoon(child);
    child.tap("butterfly");
    // The butterfly is well on its way when the camera opens, so a position that stays the same
    // means a halted flight.
    child.wait(2);
    child.tap("button/camera.png");
    child.await("the photo dialog", [] { return Child::findKind<SavePhotoLayer>() != nullptr; });
    const Vec2 held = Child::node("butterfly").getPosition();
    // Long enough for a flight that went on behind the dialog to be noticed.
    child.wait(15);
    EXPECT_EQ(Child::node("butterfly").getPosition(), held);
    child.tap("cancel");
    EXPECT_EQ(child.collectStars(), 3);
}

TEST(ButterflyGardenRules, WithoutAPathTheFlightEndsAtOnce) {
    Child child;
    // The folders repeat the game's own path to the file, so a lookup finds the empty one in its
    // place.
    const std::string folder = child.temporaryFolder() + "game/03_minigame/p010";
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the empty file exists
    // before the scene looks for it.
    std::ofstream(folder + "/hudie.plist") << "";
    service<FileSystem>().addSearchPath(child.temporaryFolder(), true);

    child.enter(GameNumber::P010Butterfly03);
    openCocoon(child);
    child.tap("butterfly");
    // The limit of 3 is what shows that the flight was left out.
    child.await(
        "the star dialog", [] { return Child::sees("star_skeleton"); }, 3);
    EXPECT_TRUE(DataManager::isMiniGameFirstComplete(GameNumber::P010Butterfly));
    EXPECT_EQ(child.collectStars(), 3);
}

TEST(ButterflyGardenInterrupted, InTheGarden) {
    const auto plantOne = [](Child& child) {
        digTheGarden(child);
        plantSeed(child, 1);
    };
    // One seed is in the ground at the interruption, so the second function plants just the other
    // two.
    expectToSurviveInterruptions(plantOne, [](Child& child) {
        for (const int plot : {2, 3}) plantSeed(child, plot);
        dustSprouts(child);
        chooseMushroom(child, 2);
    });
}

TEST(ButterflyGardenInterrupted, WithTheCaterpillar) {
    // The routines fit as they are: the first ends with a caterpillar that follows the finger, and
    // the second feeds it up to the next scene.
    expectToSurviveInterruptions(meetCaterpillar, feedCaterpillar);
}

TEST(ButterflyGardenInterrupted, WithTheButterfly) {
    const auto hatch = [](Child& child) {
        child.enter(GameNumber::P010Butterfly03);
        openCocoon(child);
    };
    expectToSurviveInterruptions(hatch, [](Child& child) { EXPECT_EQ(releaseButterfly(child), 3); });
}

}  // namespace
}  // namespace glim
