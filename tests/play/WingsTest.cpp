/*
 * Plays the wings game as a child would, through touches, and checks it by screen pixels, saved
 * pictures, sounds and lit stars. The tests walk one fixed order of steps: style, patterns, stars,
 * stickers, then the show. Most of them start at the patterns through enterWithStyle, and the
 * hurry helpers cover the rest without decorating. Steps can't be skipped, so a helper that starts
 * from the patterns fails when it is called from another step. What a test paints in one step is
 * still there in the later ones.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "app/HVTipHelper.h"
#include "engine/graphics/Image.h"
#include "game/menus/ScrollBaseLayer.h"
#include "game/play/PlayScene.h"
#include "game/progress/DataManager.h"
#include "game/stickers/DecorationLayer.h"
#include "play/routines/Map.h"
#include "play/routines/Menus.h"
#include "play/routines/Show.h"
#include "play/routines/Wings.h"

namespace glim {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Points of the second style's wings.
constexpr Vec2 kOnLeftWing{-200, 130};
constexpr Vec2 kOnRightWing{200, 130};

// Asks the open PlayScene, so it can be used only while the game's scene is running.
int litStars() {
    return Child::findKind<PlayScene>()->stars().getLitStars();
}

// Reads from the child's own data folder. A later run through the game writes the same names
// again.
Image saved(Child& child, const std::string& name) {
    return Image::load(child.dataFolder() + name).value();
}

// Sums the gaps of the three colours and leaves out alpha. For example, (250, 100, 180) against
// (240, 110, 180) gives 20, which a limit of "more than 20" still takes as equal.
int difference(Color4 a, Color4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Matches any part of a recorded name, so the folder and the ending can be left out.
bool hasHeard(Child& child, std::string_view file) {
    return std::ranges::any_of(child.recorder().sounds(),
                               [file](const std::string& sound) { return sound.find(file) != std::string::npos; });
}

// Leaves the child at the patterns, the second step.
void enterWithStyle(Child& child, int style) {
    child.enter(GameNumber::P003Wings);
    chooseWings(child, style);
}

/// From the patterns, without doing anything more.
void hurryToFinish(Child& child) {
    // Two steps lead from the patterns over the stars to the stickers. The button is then pressed
    // directly, as no further step follows.
    goToNextWingStep(child);
    goToNextWingStep(child);
    child.tap("button/next.png");
}

void hurryToTheShow(Child& child) {
    hurryToFinish(child);
    child.awaitScene(GameNumber::P003WingsShow);
}

using WingsChain = PlayTest;

// The total is read after the map has opened and before the game is played, so that only this
// round's stars make up the difference.
TEST_P(WingsChain, PlaysFromTheMapAndBackWithThreeStars) {
    openFromMap(child, GameNumber::P003Wings);
    const int before = DataManager::getTotalStars();
    EXPECT_EQ(playWings(child, 2), 3);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), before + 3);
}

PLAY_AT_EVERY_SIZE(WingsChain);

using EveryWingStyle = testing::TestWithParam<int>;

// Plays each style twice, first bare and then painted. The bare picture shows which pixels belong
// to the wing, and the painted one is measured against it.
TEST_P(EveryWingStyle, TakesPaintAllOverAndNoneBeyondItsEdgeAndFitsItsPictures) {
    Child child({.harness = {.size = {1024, 768}}});
    enterWithStyle(child, GetParam());
    hurryToFinish(child);
    // Has to be loaded before the second round, which saves under the same name.
    const Image bare = saved(child, "wingleft.png");

    enterWithStyle(child, GetParam());
    // Gives pens 2, 3, 4, 1 and 2 for styles 1 to 5, so the pens vary with the style.
    scribble(child, 1 + GetParam() % 4, 350, -300);
    child.look(fmt::format("style_{}", GetParam()));
    goToNextWingStep(child);
    scribble(child, GetParam(), 350, -300);
    goToNextWingStep(child);
    child.tap("button/next.png");
    awaitShow(child);
    child.look(fmt::format("worn_{}", GetParam()));
    EXPECT_THAT(child.recorder().missing(), IsEmpty());

    const Image left = saved(child, "wingleft.png");
    const Image right = saved(child, "wingright.png");
    // Stops the test on a wrong size, because the loops below read every pixel up to these bounds.
    ASSERT_EQ(Size(left.getWidth(), left.getHeight()), Size(496, 746));
    int wing = 0, painted = 0, spilt = 0, unlikeTheMirror = 0, cutOff = 0;
    for (int y = 0; y < 746; ++y) {
        for (int x = 0; x < 496; ++x) {
            const Color4 pixel = left.at(x, y);
            // Each comparison adds 1 or 0. A pixel is wing where the bare picture isn't fully
            // transparent, and spilt where paint shows on a transparent one.
            wing += bare.at(x, y).a > 0;
            painted += difference(pixel, bare.at(x, y)) > 20;
            spilt += bare.at(x, y).a == 0 && pixel.a > 0;
            // The right wing is read backwards: column 0 on the left is compared with column 495
            // on the right.
            unlikeTheMirror += difference(pixel, right.at(495 - x, y)) > 60;
            // Column 495 is not counted, so the wing may touch that edge of the picture but none
            // of the other three.
            cutOff += (x == 0 || y == 0 || y == 745) && pixel.a > 0;
        }
    }
    // With 100,000 wing pixels, more than 60,000 must have changed and fewer than 1,000 may differ
    // from the mirrored wing.
    EXPECT_GT(painted, wing * 6 / 10);
    EXPECT_EQ(spilt, 0);
    EXPECT_LT(unlikeTheMirror, wing / 100);
    EXPECT_EQ(cutOff, 0);
}

// The end of the range is left out, so this runs styles 1 to 5.
INSTANTIATE_TEST_SUITE_P(, EveryWingStyle, testing::Range(1, 6));

TEST(Wings, TheHeroineWearsWhatWasPainted) {
    // Counts the pinkish pixels of the show after one pen has painted. The stage may have some of
    // its own, so two pens are compared instead of testing one count.
    const auto pinkOnStage = [](int pen) {
        Child child;
        enterWithStyle(child, 2);
        scribble(child, pen, 350, -300);
        hurryToTheShow(child);
        awaitShow(child);
        const Image screen = child.screen();
        // (200, 120, 150) counts, since 200 is over 170 and 150 is over 120. (200, 160, 180) does
        // not.
        return std::ranges::count_if(screen.getPixels(), [](Color4 c) { return c.r > c.g + 50 && c.b > c.g; });
    };
    EXPECT_GT(pinkOnStage(1), pinkOnStage(2) + 5000);
}

TEST(Wings, OnlyAPenThatWasTakenPaintsAndItIsHeardOnlyOnAWing) {
    Child child;
    enterWithStyle(child, 2);
    const Color4 bare = child.pixel(onWings(kOnLeftWing));
    // Each stroke ends with the pen's point on the same spot of the left wing, so only the start
    // decides whether that spot is painted.
    const auto strokeFrom = [&child](Vec2 start) {
        child.drag(start, fingerForPenAt(kOnLeftWing));
        child.wait(2);
        return child.pixel(onWings(kOnLeftWing));
    };
    tapItem(child, 5);  // Locked.
    answerDialog(child, "cancel");
    EXPECT_EQ(strokeFrom(onWings()), bare);

    // With the pen out, moving it by 60 must make no painting sound, and a stroke from 430 left of
    // the wings' origin must leave the spot bare.
    tapItem(child, 1);
    child.recorder().take();
    child.drag("tool", Child::middleOf("tool") + Vec2(60, 0));
    child.wait(0.5);
    EXPECT_FALSE(hasHeard(child, "P003_014"));
    EXPECT_EQ(strokeFrom(onWings({-430, 0})), bare);

    const Color4 pink = strokeFrom(onWings());
    EXPECT_GT(difference(pink, bare), 20);
    EXPECT_TRUE(hasHeard(child, "P003_014"));

    // This stroke starts on the pen itself, and the second pen's colour has to replace the first
    // one's.
    tapItem(child, 2);
    EXPECT_GT(difference(strokeFrom(Child::middleOf("tool")), pink), 20);
}

TEST(Wings, TheEraserWipesOnlyThePaintOfItsOwnStep) {
    Child child;
    enterWithStyle(child, 2);
    // Reads a row of 160 pixels across the right wing. World heights count from the bottom and
    // picture rows from the top: height 468 is row 300 of 768. The wait lets the picture settle
    // before it is compared exactly.
    const auto look = [&child] {
        child.wait(3);
        const Image screen = child.screen();
        const Vec2 middle = onWings(kOnRightWing);
        std::vector<Color4> row;
        for (int x = -80; x < 80; ++x) row.push_back(screen.at(int(middle.x) + x, 768 - int(middle.y)));
        return row;
    };
    // The tip is the way from the finger to the spot that is wiped, so it is subtracted. The sweep
    // of 200 covers the whole row that look() reads.
    const auto wipe = [&child](Vec2 tip) {
        child.down(Child::middleOf(child.awaitTouchable("eraser")));
        child.slide(onWings(kOnRightWing) - tip - Vec2(100, 0));
        child.slide(onWings(kOnRightWing) - tip + Vec2(100, 0));
        child.up();
    };
    const auto bare = look();
    scribble(child, 1, 130, 130);
    EXPECT_NE(look(), bare);
    wipe({0, 65});
    EXPECT_EQ(look(), bare);

    scribble(child, 2, 130, 130);
    const auto patterned = look();
    goToNextWingStep(child);
    scribble(child, 1, 130, 130);
    // The stars must show before they are wiped, or the last check would pass with nothing
    // painted. Afterwards the row has to equal the patterned one, not the bare one.
    EXPECT_NE(look(), patterned);
    wipe({7, 50});
    EXPECT_EQ(look(), patterned);
}

TEST(Wings, StarsComeForTheFirstStyleForThreeStickersAndForEightKinds) {
    Child child;
    child.enter(GameNumber::P003Wings);
    child.skipTalk();
    child.wait(4);
    // Letting go near the screen's edge chooses no style, so it earns no star.
    dragItem(child, 3, {20, 700});
    child.wait(1);
    EXPECT_EQ(litStars(), 0);
    tapItem(child, 2);
    tapItem(child, 4);
    EXPECT_EQ(litStars(), 1);
    EXPECT_THAT(Child::imageOf(Child::node("002")), HasSubstr("style/004.png"));

    // From the styles to the stickers, past the patterns and the stars.
    for (int step = 0; step < 3; ++step) goToNextWingStep(child);
    dragItem(child, 1, {20, 700});
    addWingStickers(child, {1, 1});
    EXPECT_EQ(litStars(), 1);
    // The one that is thrown away still counts while it flies.
    const DecorationLayer& stickers = *Child::findKind<DecorationLayer>();
    tapItem(child, 0);
    child.tap(Child::middleOf(*awaitMenu(child).getItem(1)));
    ASSERT_EQ(stickers.getDecorationsCount(DecorationLayer::kCommonCategory), 2);
    EXPECT_EQ(litStars(), 2);
    child.wait(3);
    EXPECT_EQ(stickers.getDecorationsCount(), 2);
    tapItem(child, 1);
    tapItem(child, 0);
    EXPECT_EQ(litStars(), 2);
    // Kinds 1 to 7 are on now, with 7 twice, which is one kind short of the third star. Kind 8
    // completes it.
    addWingStickers(child, {2, 3, 4, 5, 6, 7, 7});
    EXPECT_EQ(litStars(), 2);
    tapItem(child, 8);
    EXPECT_EQ(litStars(), 3);
}

TEST(Wings, APatternThatIsTouchedStopsTheHintAndAStarDoesNot) {
    Child child;
    enterWithStyle(child, 2);
    // The hand's node alone is no proof of a hint; its drag action has to be running.
    const auto isHinting = [] {
        return std::ranges::any_of(Child::findAll("finger_drag_tip"),
                                   [](const Node* hand) { return hand->getActionByTag(HVTipHelper::kDragHandTag); });
    };
    // The patterns come first because the game goes from them to the stars. The hint must stop in
    // the first round and go on in the second.
    for (const bool isStarStep : {false, true}) {
        SCOPED_TRACE(isStarStep ? "stars" : "patterns");
        child.await("the hint", isHinting);
        child.down(Child::middleOf(*awaitMenu(child).getItem(1)));
        child.wait(0.2);
        EXPECT_EQ(isHinting(), isStarStep);
        child.up();
        if (!isStarStep) goToNextWingStep(child);
    }
}

TEST(Wings, AStyleThatIsStillFlyingWhenItsStepEndsChangesNothing) {
    Child child;
    child.enter(GameNumber::P003Wings);
    child.skipTalk();
    child.wait(4);
    tapItem(child, 2);
    // Found before the drag, so that the tap can follow at once while the style is still in
    // flight.
    const Vec2 next = Child::middleOf(child.awaitTouchable("button/next.png"));
    dragItem(child, 3, onWings());
    child.tap(next);
    child.wait(2);
    EXPECT_THAT(Child::imageOf(Child::node("001")), HasSubstr("style/002.png"));
    EXPECT_EQ(awaitMenu(child).getCategory(), "p003_pattern_2");
}

TEST(Wings, AStepCanEndWhileThePenIsOnItsWayHome) {
    Child child;
    enterWithStyle(child, 2);
    // Each round ends its step with the next button, so the first pen belongs to the patterns and
    // the second to the stars.
    for (const char* pen : {"patternPen/001.png", "starsPen/001.png"}) {
        const Vec2 next = Child::middleOf(child.awaitTouchable("button/next.png"));
        dragItem(child, 1, fingerForPenAt(kOnLeftWing));
        child.tap(next);
        child.wait(2);
        EXPECT_FALSE(Child::sees(pen));
    }
    EXPECT_EQ(awaitMenu(child).getCategory(), "p003_deco");
}

TEST(Wings, TheFinishSparklesOnTheSceneLayout) {
    Child child;
    enterWithStyle(child, 3);
    hurryToFinish(child);
    const Node* sparkle = Child::findAll("particles/complete.plist").at(0);
    EXPECT_EQ(sparkle->getParent(), Child::findKind<PlayScene>()->layout());
}

TEST(Wings, APictureThatCannotBeWrittenDoesNotStopTheShow) {
    Child child;
    enterWithStyle(child, 1);
    // A folder takes the picture's name, and the folder inside keeps it from being empty, so no
    // file can be written there.
    std::filesystem::create_directories(child.dataFolder() + "wingleft.png/blocked");
    hurryToTheShow(child);
    EXPECT_THAT(child.recorder().logLines(), testing::Contains(HasSubstr("could not save wingleft.png")));
    EXPECT_EQ(playShow(child), 1);
}

TEST(Wings, SurvivesInterruptions) {
    // The second part enters no game itself: it goes on from the patterns that the first part has
    // reached.
    expectToSurviveInterruptions(
        [](Child& child) {
            enterWithStyle(child, 3);
            scribble(child, 1, 100, 0);
        },
        [](Child& child) {
            scribble(child, 2, -50, -100);
            hurryToTheShow(child);
        });
}

}  // namespace
}  // namespace glim
