/*
 * Plays the search for animals in a dark wood, from single touches up to the whole game. Most of
 * the work goes through the flashlight routines: the light is moved onto an animal, a tap catches
 * it, and it is dragged home to its icon in the bar. Brightness is judged from pixels on the
 * screen, hints and animal sounds from the recorder, and progress from the lit stars. A search
 * ends after six animals, though eight exist, so some checks need more than one play.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/Common.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/progress/DataManager.h"
#include "game/stars/StarProgressBar.h"
#include "play/routines/Flashlight.h"
#include "play/routines/Map.h"
#include "scenes/p009/Darkness.h"
#include "scenes/p009/P009.h"

namespace glim {
namespace {

using testing::ElementsAre;

constexpr const char* kSpot = "light002.png";

void enterSearch(Child& child) {
    child.enter(GameNumber::P009HamsterSpy);
    beginFlashlightSearch(child);
}

// Takes a point in the coordinates of anilayer, so it marks the same spot in the wood at each
// screen size.
Vec2 inWood(Vec2 point) {
    return Child::node("anilayer").convertToWorldSpace(point);
}

// The plain mean of the three channels, from 0 to 255, rounded down; alpha is ignored.
int brightness(Color4 color) {
    return (color.r + color.g + color.b) / 3;
}

int litStars() {
    return Player::findKind<StarProgressBar>()->getLitStars();
}

/// The hints that are heard in the next `seconds`.
int hintsDuring(Child& child, double seconds) {
    // Empties the recorder first, so sounds from before the call are not counted.
    child.recorder().take();
    child.wait(seconds);
    return static_cast<int>(std::ranges::count_if(child.recorder().sounds(), [](const std::string& file) {
        return file.ends_with("Yonna_046.mp3") || file.ends_with("Yonna_047.mp3");
    }));
}

/// What the dark is drawn from, bottom first.
std::vector<std::string> sheetsOfTheDark() {
    std::vector<std::string> sheets;
    for (const Node* node : Player::nodes([](Node& node) { return dynamic_cast<Darkness*>(node.getParent()); })) {
        const std::string image = Player::imageOf(*node);
        const bool isHamster = dynamic_cast<const QFSkeletonAnimation*>(node) != nullptr;
        // A node's own name comes first, then the skeleton, then the file name of its picture.
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
        sheets.push_back(!node->getName().empty() ? node->getName()
                         : isHamster              ? "dark hamster"
                                                  : image.substr(image.rfind('/') + 1));
    }
    return sheets;
}

using FlashlightSearch = PlayTest;

TEST_P(FlashlightSearch, PlaysFromTheMapAndBackWithThreeStars) {
    openFromMap(child, GameNumber::P009HamsterSpy);
    const int before = DataManager::getTotalStars();
    EXPECT_EQ(playFlashlight(child), 3);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), before + 3);
}

TEST_P(FlashlightSearch, IsBrightInsideTheSpotAndDarkOutside) {
    child.enter(GameNumber::P009HamsterSpy);
    child.skipTalk();
    const Vec2 firstSpot{200, 180};
    // Measured before the light comes on, at the very point that it will hit, so the later rise of
    // more than 30 is due to the light.
    const int unlit = brightness(child.pixel(firstSpot));
    EXPECT_LT(unlit, 100);
    child.awaitTouchable("touchlayer");
    EXPECT_GT(brightness(child.pixel(firstSpot)), unlit + 30);

    const Vec2 pond = inWood({640, 120});
    const Vec2 tree = inWood({335, 440});

    shineAt(child, pond);
    EXPECT_GT(brightness(child.pixel(pond)), 150);
    // The last of these lies in the corner of the spot's square.
    for (const Vec2 dark : {tree, Vec2(2, 2), Vec2(visibleSize().width - 2, 2), pond + Vec2(-150, -100)}) {
        // The last point is about 180 away from the middle of the light (150 across, 100 down). A
        // square spot would brighten it, a round one leaves it dark.
        EXPECT_LT(brightness(child.pixel(dark)), 100) << dark.x << ", " << dark.y;
    }

    // Moving the light must also darken the pond again, which shows that the spot travels and
    // leaves no lit trail.
    shineAt(child, tree);
    EXPECT_GT(brightness(child.pixel(tree)), 150);
    EXPECT_LT(brightness(child.pixel(pond)), 100);

    catchAnimal(child);
    EXPECT_TRUE(Child::node(kSpot).getWorldBoundingBox().isEmpty());
}

TEST_P(FlashlightSearch, DrawsTheDarkInOrderAndTheMoonflowersGlowThroughIt) {
    child.enter(GameNumber::P009HamsterSpy);
    child.skipTalk();
    EXPECT_THAT(sheetsOfTheDark(), ElementsAre("maskbg", "flowerbg", "blackmask", "branch", "dark hamster",
                                               "light001.png", "lamp", "light002.png"));
    // Before the light is on, the heads of the three moonflowers shine as brightly as the lit wood under the spot.
    for (const Vec2 head : {Vec2(1045, 56), Vec2(1087, 33), Vec2(1133, 50)}) {
        EXPECT_GT(brightness(child.pixel(inWood(head))), 150) << head.x;
    }
}

PLAY_AT_EVERY_SIZE(FlashlightSearch);

TEST(Flashlight, KeepsTheLightOnTheScreenAndHasTheHamsterWatchIt) {
    Child child;
    enterSearch(child);
    auto& hamster = Child::nodeAs<QFSkeletonAnimation>("hamster");
    // The line from the eye's socket to the bone in it: a negative x is a look to the left, a
    // negative y a look down.
    const auto glance = [&] { return hamster.getBonePosition("01") - hamster.getBonePosition("socket0"); };

    child.drag({900, 400}, {5, 400});
    EXPECT_NEAR(Child::node(kSpot).getWorldPosition().x, 0, 1);
    EXPECT_LT(glance().x, -5);

    shineAt(child, {946, 60});
    EXPECT_LT(glance().y, -2);
    EXPECT_NEAR(glance().x, 0, 1);
}

TEST(Flashlight, LetsTheSixAnimalsOfTheBarTakeTurnsInTheOpen) {
    Child child;
    enterSearch(child);
    std::set<char> inBar;
    // The last character of a name tells the animals apart, which works because their numbers run
    // from 1 to 8 and have one digit.
    for (const Node* icon : Child::node("ui").getChildren()) inBar.insert(icon->getName().back());
    ASSERT_EQ(inBar.size(), 6u);

    std::set<char> seen;
    // Which animal comes next is left to chance, so the loop stops as soon as all have been seen
    // and gives up after 300 turns.
    for (int turn = 0; turn < 300 && seen.size() < inBar.size(); ++turn) {
        seen.insert(awaitRoamingAnimal(child).getName().back());
        child.wait(3);
    }
    EXPECT_EQ(seen, inBar);
}

TEST(Flashlight, CatchesOnlyAnAnimalThatWasLitBeforeTheTap) {
    Child child;
    enterSearch(child);
    shineAt(child, {1250, 300});
    Node& animal = awaitRoamingAnimal(child);
    // The light waits at x 1250, so at this moment it is more than 250 away from the animal.
    child.await("it to be far from the light", [&] { return bodyOf(animal).x < 1000; });

    // The first tap only brings the light over, the second catches. A caught animal is moved out
    // of anilayer, so its parent tells the two apart.
    child.tap(bodyOf(animal));
    EXPECT_EQ(animal.getParent()->getName(), "anilayer");
    child.tap(bodyOf(animal));
    EXPECT_NE(animal.getParent()->getName(), "anilayer");
}

TEST(Flashlight, SendsAMissedAnimalBackAndLightsStarsAtTheFirstAndThirdHomecoming) {
    Child child;
    enterSearch(child);
    Node& first = catchAnimal(child);
    child.wait(1);
    child.drag(bodyOf(first), {300, 600});
    child.wait(0.6);
    EXPECT_LT(first.getWorldPosition().distance(visibleSize().center()), 1);
    child.await(
        "the hand", [] { return Child::sees("finger_001.png"); }, 7);
    bringHome(child, first);

    // Each round notes the stars before it finds another animal, so the four entries stand for
    // one, two, three and four homecomings.
    std::vector<int> stars;
    for (int more = 0; more < 4; ++more) {
        child.wait(1.5);
        stars.push_back(litStars());
        findAnimals(child, 1);
    }
    EXPECT_THAT(stars, ElementsAre(1, 1, 2, 2));
}

TEST(Flashlight, IgnoresTouchesWhileAnAnimalIsOnItsWay) {
    Child child;
    enterSearch(child);
    const auto pokeEveryAnimal = [&] {
        for (int tag = 1; tag <= 8; ++tag) child.tap(bodyOf(Child::node("animal_" + std::to_string(tag))));
    };
    Node& animal = catchAnimal(child);
    // Poked twice: while the caught animal waits to be dragged, and again while it settles into
    // its icon. A second catch or homecoming would upset the star count or the search that
    // follows.
    pokeEveryAnimal();
    bringHome(child, animal);
    pokeEveryAnimal();

    child.wait(1.2);
    EXPECT_EQ(litStars(), 1);
    findAnimals(child, 1);
}

TEST(Flashlight, HintsInOneRhythmAndNeverAfterACatch) {
    Child child;
    enterSearch(child);
    // A release just before the opening starts its own hints: the two make one rhythm, not two.
    shineAt(child, {100, 100});
    // Counted from the release, seconds 4 to 14 are silent and two hints fall between 14 and 35.
    // Two rhythms side by side would give more.
    child.wait(4);
    EXPECT_EQ(hintsDuring(child, 10), 0);
    EXPECT_EQ(hintsDuring(child, 21), 2);

    // Another release starts the count over: silence for 14 seconds, then two hints before second
    // 32.
    shineAt(child, {100, 100});
    EXPECT_EQ(hintsDuring(child, 14), 0);
    EXPECT_EQ(hintsDuring(child, 18), 2);

    catchAnimal(child);
    EXPECT_EQ(hintsDuring(child, 40), 0);
}

TEST(Flashlight, LeavesNoArrowBehindWhenTheAnimalHidesDuringAPhoto) {
    Child child;
    enterSearch(child);
    child.awaitTouchable("button/camera.png");
    const auto arrow = [] { return Child::find("p009/arrow.png"); };
    // Waits for a gap first, so that the arrow found next has only just appeared and its turn is
    // not about to end.
    child.await("no arrow", [&] { return !arrow(); });
    child.await("an arrow", arrow);
    const Node* first = arrow();
    child.tap(Child::middleOf("button/camera.png"));
    // A different address means that another animal's arrow has come, so the first animal hid
    // while the photo was open.
    const auto isAnothersTurn = [&] { return arrow() && arrow() != first; };
    child.await("another animal's turn", isAnothersTurn, 120);
    child.tap("cancel");
    child.wait(1);
    EXPECT_FALSE(first->isVisible());
}

TEST(Flashlight, HoldsDaybreakUntilThePhotoIsClosed) {
    Child child;
    enterSearch(child);
    findAnimals(child, 6);
    child.tap("button/camera.png");
    // The six animals are home, but the third star waits as long as the photo is open and comes
    // only after it is closed.
    child.wait(8);
    EXPECT_EQ(litStars(), 2);
    child.tap("cancel");
    EXPECT_EQ(child.collectStars(), 3);
}

TEST(Flashlight, EveryAnimalSitsInsideItsIcon) {
    std::set<std::string> seated;
    // Two plays that leave out different animals, so that all eight are seen.
    for (const std::uint64_t seed : {1, 2}) {
        Child child({.harness = {.seed = seed}});
        enterSearch(child);
        findAnimals(child, 6);
        child.wait(1.5);
        for (Node* icon : Child::node("ui").getChildren()) {
            const Rect frame = icon->getWorldBoundingBox().expanded(0.5f);
            const Node* animal = icon->getChildByName(std::string("animal_") + icon->getName().back());
            ASSERT_NE(animal, nullptr) << icon->getName();
            const Rect body = animal->getWorldBoundingBox();
            // A rectangle lies inside another when two opposite corners do. The frame is widened
            // by half a unit to allow for rounding.
            EXPECT_TRUE(frame.contains(body.origin()) && frame.contains(body.origin() + Vec2(body.width, body.height)))
                << icon->getName();
            seated.insert(animal->getName());
        }
    }
    EXPECT_EQ(seated.size(), 8u);
}

TEST(Flashlight, AnimationSoundFadesTheCurrentAnimalsSoundOutAndBackIn) {
    Child child;
    enterSearch(child);
    P009& scene = *Child::findKind<P009>();
    const auto animalSounds = [&] {
        std::vector<std::string> heard;
        for (const std::string& file : child.recorder().sounds()) {
            // Leaves out the night sound, which is played by the scene itself and not by an
            // animal.
            if (!file.ends_with("P009_021.mp3")) heard.push_back(file);
        }
        return heard;
    };

    child.recorder().take();
    scene.animationSound(true);
    child.wait(0.1);
    const std::vector<std::string> first = animalSounds();
    ASSERT_EQ(first.size(), 1u);

    // Both calls fall into one frame. The recorder is not emptied again, so the final comparison
    // also proves that the sound was started just once.
    child.recorder().take();
    scene.animationSound(true);
    scene.animationSound(false);
    child.wait(0.1);
    EXPECT_THAT(animalSounds(), testing::IsEmpty()) << "it was playing, and is fading";
    child.wait(0.4);
    EXPECT_EQ(animalSounds(), first);
}

TEST(Flashlight, TheNightSoundsEndWithTheScene) {
    Child child;
    enterSearch(child);
    child.wait(1);
    // Without this the last check would also pass if the sound had never been played.
    ASSERT_TRUE(Common::sound().isPlaying("P009:021"));
    child.tap("button/home.png");
    child.awaitScene(GameNumber::P012Main);
    EXPECT_FALSE(Common::sound().isPlaying("P009:021"));
}

TEST(Flashlight, SurvivesInterruptions) {
    expectToSurviveInterruptions(
        [](Child& child) {
            enterSearch(child);
            findAnimals(child, 2);
            child.wait(2.5);
        },
        [](Child& child) {
            findAnimals(child, 4);
            EXPECT_EQ(child.collectStars(), 3);
        });
}

}  // namespace
}  // namespace glim
