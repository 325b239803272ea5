/*
 * Plays the feast at which animals are fed for pets and a star, and checks its seating rules on
 * their own. The game played before, its stars and a promised pet go into the hand-over first, and
 * only then is the scene entered, because it takes them from there. The tests then offer food to
 * the seated animals and read the result from the animals' state, the lit stars and the list of
 * waiting gifts. The seating tests need no scene: they call seatAnimals with a seeded Random.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarProgressBar.h"
#include "play/routines/Finale.h"
#include "play/routines/Map.h"
#include "scenes/p007/FinaleSeating.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// The hand-over must be filled before the scene is entered. The stars are those already earned in
// the game before, so a full feast after 2 stars ends with 3.
void enterFinale(Child& child, GameNumber after, int stars) {
    handOver().setEatScene(after, stars);
    child.enter(GameNumber::P007FruitPie03);
}

// Writes a pie of one colour, so that a single pixel is enough to recognise it. A failed save ends
// only this helper, not the test that called it.
void savePie(Child& child, Color4 color) {
    Image pie(320, 140);
    std::ranges::fill(pie.getPixels(), color);
    ASSERT_TRUE(pie.save(child.dataFolder() + "p007_food.png"));
}

// An animal is disabled while it eats, so being enabled again marks the end of its meal.
void awaitMealEnd(Child& child, Model& animal) {
    child.await("the meal to end", [&] { return animal.isEnabled(); });
}

using Finale = PlayTest;

TEST_P(Finale, CuresThreeAnimalsAndCompletesTheCallingGame) {
    handOver().finalePet = "c_owl";
    enterFinale(child, GameNumber::P008HitFlower, 2);
    EXPECT_EQ(seatedAnimals().at(0)->m_modelName, "c_owl");

    EXPECT_EQ(playFinale(child), 3);
    EXPECT_GT(service<Settings>().getInt("complete_game14"), 0);
    EXPECT_EQ(service<Settings>().getInt("complete_game13"), 0);
    EXPECT_THAT(DataManager::getWaitGetItems(), testing::AllOf(testing::SizeIs(3), Contains("c_owl")));
    // The promise is used up by the feast, so it cannot be kept a second time at the next one.
    EXPECT_EQ(handOver().finalePet, "");
}

PLAY_AT_EVERY_SIZE(Finale);

TEST(FinaleFood, IsThreeDifferentFruitsAfterTheGarden) {
    Child child;
    enterFinale(child, GameNumber::P006Spring, 2);
    child.wait(3.5);
    child.look("fruit");
    // A set drops duplicates, so a size of 3 proves that the three pictures differ.
    std::set<std::string> pictures;
    for (const char* food : {"food1", "food2", "food3"}) pictures.insert(Child::imageOf(Child::node(food)));
    EXPECT_THAT(pictures, testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("foodfinish00"))));
    EXPECT_THAT(child.recorder().missing(), IsEmpty());
}

TEST(FinaleFood, IsTheLatestPieThatTheChildHasMade) {
    Child child;
    // Two rounds in one run, with the same file name and another colour: a picture kept from the
    // first round would show the wrong jam in the second.
    for (const Color4 jam : {Color4{200, 0, 40, 255}, Color4{40, 0, 200, 255}}) {
        savePie(child, jam);
        enterFinale(child, GameNumber::P007FruitPie, 2);
        child.wait(15);
        EXPECT_TRUE(looksLike(child.pixel(Child::middleOf("food2") - Vec2(70, 25)), jam));
        child.key(Key::Back);
        arriveOnMap(child);
    }
}

TEST(FinaleRules, AMissingPieAndAnUnknownPetDoNoHarm) {
    Child child;
    handOver().finalePet = "dragon";
    enterFinale(child, GameNumber::P007FruitPie, 1);
    child.wait(3.5);
    child.look("plain-pie");
    EXPECT_EQ(playFinale(child), 3);
    EXPECT_THAT(DataManager::getWaitGetItems(), Not(Contains("dragon")));
    EXPECT_THAT(child.recorder().missing(), IsEmpty());
}

TEST(FinaleRules, AnEatingAnimalRefusesFoodAndEmptyPlatesAreFilledAgain) {
    Child child;
    enterFinale(child, GameNumber::P008HitFlower, 2);
    Model& glutton = *seatedAnimals().at(1);
    offerFood(child, 1, glutton);
    // Offered while the first meal is still going on, so this food has to end up on its plate
    // again.
    offerFood(child, 2, glutton);
    child.wait(0.6);
    EXPECT_FALSE(Child::sees("food1_shadow"));
    EXPECT_TRUE(Child::sees("food2") && Child::sees("food2_shadow"));

    // Food 1 is already eaten. Foods 2 and 3 empty the last plates, so the final offer of food 1
    // works only if the plates were filled again.
    for (const int food : {2, 3, 1}) {
        awaitMealEnd(child, glutton);
        offerFood(child, food, glutton);
    }
    child.wait(1);
    EXPECT_EQ(glutton.m_skeleton->getAnimationName(), "aniEat02");
    EXPECT_EQ(Child::findKind<StarProgressBar>()->getLitStars(), 2);
}

TEST(FinaleRules, NextDuringAMealWinsEveryPetButNoMoreStars) {
    Child child;
    enterFinale(child, GameNumber::P006Spring, 1);
    const auto animals = seatedAnimals();
    offerFood(child, 1, *animals[0]);
    offerFood(child, 2, *animals[1]);
    offerFood(child, 3, *animals[2]);
    child.tap("button/next.png");
    // Makes sure that the third meal was really cut short; otherwise the single star below would
    // prove nothing.
    ASSERT_FALSE(animals[2]->isEnabled());
    EXPECT_EQ(child.collectStars(), 1);
    EXPECT_EQ(DataManager::getWaitGetItems().size(), 3u);
}

TEST(FinaleRules, TheHandShowsTheWayUntilAFoodIsEaten) {
    Child child;
    const auto seesHand = [] { return Child::sees("finger_001.png") || Child::sees("finger_002.png"); };
    enterFinale(child, GameNumber::P008HitFlower, 2);
    EXPECT_TRUE(child.waitUntil(seesHand, 5));
    // A food dropped beside the animals hides the hand only for a while. After one that is eaten,
    // the hand has to stay away for the whole 20 seconds.
    child.drag("food1", Child::middleOf("food3"));
    EXPECT_FALSE(seesHand());
    EXPECT_TRUE(child.waitUntil(seesHand, 5));
    offerFood(child, 1, *seatedAnimals().at(0));
    EXPECT_FALSE(child.waitUntil(seesHand, 20));
}

TEST(FinaleRules, SurvivesInterruptions) {
    expectToSurviveInterruptions(
        [](Child& child) {
            enterFinale(child, GameNumber::P008HitFlower, 2);
            offerFood(child, 1, *seatedAnimals().at(0));
        },
        [](Child& child) {
            child.tap("button/next.png");
            EXPECT_EQ(child.collectStars(), 2);
        });
}

TEST(FinaleSeating, PetsYetToBeWonComeFirst) {
    // The seats are partly drawn by lot, so each rule is tried with twenty seeds to rule out a
    // lucky draw.
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const auto seat = [&](const std::string& promised, const std::set<std::string>& won) {
            return seatAnimals(
                promised, [&](const std::string& name) { return won.contains(name); }, random);
        };
        EXPECT_EQ(seat("c_mouse", {})[0], "c_mouse");
        // With c_owl already won, the three others that are still to be won fill the seats and the
        // promise lapses.
        EXPECT_THAT(seat("c_owl", {"c_owl"}), UnorderedElementsAre("c_mouse", "c_rabbit01", "c_squirrel"));
        EXPECT_EQ(seat("", {"c_owl", "c_mouse", "c_squirrel"})[0], "c_rabbit01");
        EXPECT_THAT(seat("c_cat", {"c_owl", "c_mouse", "c_squirrel", "c_rabbit01"}), Not(Contains("c_cat")));
        EXPECT_THAT(seat("sheep", {}), Not(Contains("sheep")));
    }
}

}  // namespace
}  // namespace glim
