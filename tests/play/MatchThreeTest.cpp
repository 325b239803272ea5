/*
 * Checks a match-three game on two levels. The MatchThreeGame tests play the full scene with its
 * animals, tips, rewards and star dialog, while the MatchThreeBoard fixture puts a bare board with
 * a sketched position in its place. There setOut builds the board and settle waits until it takes
 * touches, then compares the tiles on the screen with the grid in the rules. Random moves come
 * from a generator with a fixed seed, which the board shares in its construction.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "play/routines/MatchThree.h"
#include "scenes/p004/AnimalCast.h"
#include "scenes/p004/BoardEffects.h"
#include "scenes/p004/MoveSearch.h"
#include "scenes/p004/P004.h"
#include "scenes/p004/P004AnimalModels.h"
#include "scenes/p004/SpriteShape.h"
#include "support/FoodGrids.h"

namespace glim {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Needs a P004 on stage, as the result of the search is dereferenced. The bare board of the
// fixture further down is another type and is not found by it.
P004& game() {
    return *Player::findKind<P004>();
}

void enterAndStart(Child& child) {
    child.enter(GameNumber::P004Eliminate);
    startMatchThree(child);
}

using MatchThree = PlayTest;

TEST_P(MatchThree, ThreeFedAnimalsAreThreeStarsAndThreePets) {
    child.enter(GameNumber::P004Eliminate);
    // The names are copied, so the comparison at the end does not depend on what the service holds
    // after the game.
    const std::vector<std::string> animals = service<AnimalCast>().names;
    EXPECT_EQ(playMatchThree(child), 3);
    EXPECT_THAT(DataManager::getWaitGetItems(), testing::UnorderedElementsAreArray(animals));
}
PLAY_AT_EVERY_SIZE(MatchThree);

TEST(MatchThreeGame, SurvivesInterruptions) {
    const auto playHalfway = [](Child& child) {
        enterAndStart(child);
        // Stops while food is on its way to an animal, so that the interruptions fall into a
        // running feeding.
        feedAnimalsUntil(child, [] { return Player::find("particles/fly.plist") != nullptr; });
    };
    expectToSurviveInterruptions(playHalfway, [](Child& child) {
        feedAnimalsUntil(child, [] { return hungryAnimals().empty(); });
        EXPECT_EQ(child.collectStars(), 3);
    });
}

TEST(MatchThreeGame, EveryWayOfClosingTheTipsStartsPlayOnce) {
    // The first way does nothing and leaves the tips to close by themselves within the ten seconds
    // below.
    const std::function<void(Child&)> ways[] = {
        [](Child&) {},
        [](Child& child) { child.key(Key::Back); },
        [](Child& child) {
            // The place is taken once, so the second tap lands there even if the button has gone
            // by then.
            const Vec2 button = Child::middleOf(child.awaitTouchable("frameclose"));
            child.tap(button);
            child.tap(button);
        },
    };
    for (const auto& close : ways) {
        Child child;
        child.enter(GameNumber::P004Eliminate);
        child.skipTalk();
        child.wait(1);
        close(child);
        child.wait(10);
        // Back must have closed the tips without also leaving the game.
        ASSERT_EQ(Player::scene(), GameNumber::P004Eliminate);
        EXPECT_TRUE(game().board().takesTouches());
        EXPECT_EQ(faultOf(seenGrid()), "");
    }
}

TEST(MatchThreeGame, ThePromisedPetComesFirstAndThenThoseNotYetWon) {
    Child child;
    for (const char* pet : {"chicken", "cat", "sheep"}) DataManager::setItemGetted(pet);
    DataManager::setItemWaitGet("fatcat", true);
    handOver().matchThreePet = "cat";
    enterAndStart(child);
    EXPECT_EQ(hungryAnimals().front()->m_modelName, "cat");
    // The promised cat leads although it is already won. The chicken and the sheep are left out as
    // won, and the fatcat because it is waiting to be collected, so littleblue and fatrabbit fill
    // up the list.
    EXPECT_THAT(service<AnimalCast>().rewards, UnorderedElementsAre("cat", "littleblue", "fatrabbit"));

    child.key(Key::Back);
    child.awaitScene(GameNumber::P012Main);
    // The promise is used up by the time the map is reached and does not carry over to the next
    // game.
    EXPECT_EQ(handOver().matchThreePet, "");

    const AnimalCast cast = AnimalCast::choose("c_owl");
    EXPECT_THAT(cast.names, testing::Not(Contains("c_owl")));
    EXPECT_THAT(cast.rewards, UnorderedElementsAre("c_owl", "littleblue", "fatrabbit"));
}

TEST(MatchThreeGame, ThePromisedPetWishesTheThirdFoodAndIsTheFirstReward) {
    const struct {
        std::string promise;
        /// For each animal, in the order in which they come: which of the board's foods it wishes first.
        std::vector<std::size_t> wishes;
        /// The animals that are marked as won, in that order, as places in the list of those that come.
        std::vector<int> rewards;
    } cases[] = {
        {"", {0, 1, 2}, {2, 0, 1}},
        {"sheep", {2, 0, 1}, {0, 1, 2}},
        // Another game's pet cannot come, but is won all the same; -1 stands for it.
        {"c_owl", {0, 1, 2}, {-1, 0, 1}},
    };
    for (const auto& [promise, wishes, rewards] : cases) {
        Child child;
        handOver().matchThreePet = promise;
        child.enter(GameNumber::P004Eliminate);
        const AnimalCast& cast = service<AnimalCast>();
        const std::vector<int>& foods = game().board().rules().foods();
        std::map<std::string, int> wished;
        // The nodes were picked by a dynamic_cast to this type, which is what makes the
        // static_cast below valid.
        for (const Node* node : Player::nodes([](Node& any) { return dynamic_cast<P004AnimalModels*>(&any); })) {
            const auto* animal = static_cast<const P004AnimalModels*>(node);
            wished[animal->m_modelName] = animal->getWishedFood();
        }
        // The names are indexed by the tables below, so a cast of another size must end the test
        // here.
        ASSERT_EQ(cast.names.size(), 3u);
        for (std::size_t i = 0; i < cast.names.size(); ++i) {
            // For the promise "sheep" the wishes are 2, 0, 1: the first animal to come wishes the
            // board's third food, the second one the first food and the third one the second.
            EXPECT_EQ(wished.at(cast.names[i]), foods.at(wishes[i])) << promise << ": " << cast.names[i];
        }
        std::vector<std::string> marked;
        // For "c_owl" the places -1, 0, 1 turn into c_owl followed by the first two animals that
        // come.
        for (const int place : rewards) marked.push_back(place < 0 ? promise : cast.names[place]);
        EXPECT_EQ(cast.rewards, marked) << promise;
    }
}

TEST(MatchThreeGame, TheSparklesStayWhereTheFoodLeftAndTheBowlSparklesAboveTheWholeLayout) {
    Child child;
    enterAndStart(child);
    feedAnimalsUntil(child, [] { return Player::find("particles/fly.plist") != nullptr; });
    // Held weakly, because the particles may end and be removed during the wait. The assertion
    // after it has to come before their position is read again.
    const Weak<Node> trail = Player::find("particles/fly.plist");
    const Vec2 start = trail->getWorldPosition();
    EXPECT_EQ(trail->getParent(), game().layout());
    EXPECT_EQ(trail->getLocalZOrder(), 100);
    child.wait(0.6);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->getWorldPosition(), start);

    child.await("the food in the bowl", [] { return Player::find("particles/deco004.plist") != nullptr; });
    const Node& burst = *Player::find("particles/deco004.plist");
    // The burst hangs on the scene itself and the trail on its layout. With the same order number,
    // the parent decides which of them lies above the layout's content.
    EXPECT_EQ(burst.getParent(), &game());
    EXPECT_EQ(burst.getLocalZOrder(), 100);
    const auto nearestBowl = std::ranges::min(hungryAnimals(), {}, [&burst](const P004AnimalModels* animal) {
        return animal->getBowlInWorld().distance(burst.getWorldPosition());
    });
    // The nearest bowl is looked up because the test does not know which animal was fed. The burst
    // must lie within five points of it.
    EXPECT_LT(nearestBowl->getBowlInWorld().distance(burst.getWorldPosition()), 5);
}

TEST(MatchThreeGame, TheStarDialogWaitsForThePhotoToBeClosed) {
    Child child;
    enterAndStart(child);
    // Stops when a single animal is left and nothing remains of its wish, just before the game is
    // won. The photo is then open while the last animal leaves.
    feedAnimalsUntil(child, [] {
        const auto animals = hungryAnimals();
        return animals.size() == 1 && animals[0]->getAnimalForms() == 3 && animals[0]->getBubbleIconNum() == 0;
    });
    child.tap("button/camera.png");
    child.wait(10);
    ASSERT_TRUE(hungryAnimals().empty());
    EXPECT_FALSE(Child::sees("star_skeleton"));
    child.tap("cancel");
    EXPECT_EQ(child.collectStars(), 3);
}

/// The board alone, in a given position and with no animals to end the game.
class BareBoard : public SceneOf<BareBoard, GameNumber::P004Eliminate> {
public:
    static constexpr std::string_view kLayout = P004::kLayout;
    // Empty until setOut builds the board, since the view needs the finished scene node. It lives
    // in the scene, so the fixture's pointer to it is good only as long as that scene.
    std::optional<BoardView> view;
};

class MatchThreeBoard : public testing::Test {
protected:
    void setOut(const std::vector<std::string_view>& sketch) {
        // The real game is entered first, and its nodes are then removed from the running scene to
        // make room for the bare one. The tips are taken away because nobody would close them
        // here.
        child.enter(GameNumber::P004Eliminate);
        auto* bare = static_cast<BareBoard*>(BareBoard::createSceneNode(nullptr));
        bare->layer("tips")->removeFromParent();
        director().getRunningScene()->removeAllChildren();
        director().getRunningScene()->addChild(bare);

        // Only the kind of each served food is noted. The list is not emptied here, so it also
        // holds what is served while the board settles.
        board = &bare->view.emplace(*bare, MatchBoard(random, sketchGrid(sketch)),
                                    [this](int food, Vec2, bool) { served.push_back(food); });
        board->start();
        board->allowTouches();
        settle();
    }

    // A failed assertion leaves only this function and not the test that called it. A caller that
    // must not go on after a failure has to check for that itself.
    void settle() {
        child.await("the board to take touches", [this] { return board->takesTouches(); });
        ASSERT_TRUE(seenGrid() == board->rules().grid());
        ASSERT_EQ(faultOf(seenGrid()), "");
    }

    static int bouncingTiles() {
        const auto bounces = [](Node& node) {
            return dynamic_cast<SpriteShape*>(&node) && node.getNumberOfRunningActions() > 0;
        };
        return int(Player::nodes(bounces).size());
    }

    Child child;
    Random random{3};
    BoardView* board = nullptr;
    std::vector<int> served;
};

TEST_F(MatchThreeBoard, PlainFoodsAreServedAndSpecialOnesAreNot) {
    setOut({".a", "|baa"});
    // Cells are given as row and column. The b in the second row changes places with the a above
    // it, which makes the row read |aaa, and the three plain a are served as food 0.
    dragTile(child, {1, 1}, {0, 1});
    child.wait(0.5);
    EXPECT_EQ(std::ranges::count(served, 0), 3);
}

TEST_F(MatchThreeBoard, HintsAtAMoveUntilTheNextTouch) {
    setOut({".a", "aba"});
    child.wait(7.5);
    EXPECT_EQ(bouncingTiles(), 0);
    child.wait(1);
    // The hint comes between 7.5 and 8.5 seconds after the board has settled, and it moves exactly
    // the tiles of the proposed line.
    EXPECT_EQ(bouncingTiles(), 3);
    EXPECT_THAT(child.recorder().sounds(), Contains(HasSubstr("Yonna_035")));

    child.tap(placeOfCell({4, 9}));
    // Drops the sounds recorded so far, or the hint heard before would still be in the list that
    // has to be empty below.
    child.recorder().take();
    child.wait(7.5);
    EXPECT_EQ(bouncingTiles(), 0);
    EXPECT_THAT(child.recorder().sounds(), testing::IsEmpty());
}

TEST_F(MatchThreeBoard, ALoneBombIsTheHintAndDoesNotGoOffOverTheEdge) {
    setOut({"*"});
    // Column -1 lies outside the board, so there is no neighbour to swap with and the bomb must
    // stay where it is.
    dragTile(child, {0, 0}, {0, -1});
    child.await(
        "the hand", [] { return Child::sees("finger_drag_tip"); }, 9);
    EXPECT_TRUE(seenGrid() == sketchGrid({"*"}));
    EXPECT_LT(Child::node("finger_drag_tip").getWorldPosition().distance(placeOfCell({0, 0})), 10);
}

TEST_F(MatchThreeBoard, ABombBlastsInTheMiddleOfTheSceneWhereverItLay) {
    setOut({"*a"});
    dragTile(child, {0, 0}, {0, 1});
    child.await("the blast", [] { return Player::find("particles/boom002.plist") != nullptr; });
    const Node& blast = *Player::find("particles/boom002.plist");
    const Node* layout = Player::findKind<BareBoard>()->layout();
    EXPECT_EQ(blast.getParent(), layout);
    EXPECT_EQ(blast.getLocalZOrder(), 3333);
    EXPECT_LT(blast.getWorldPosition().distance(worldPointOf(layout)), 1);
    // Makes sure that the bomb lay far from the middle, as the check before would otherwise pass
    // for a blast at the bomb's own cell.
    EXPECT_GT(placeOfCell({0, 0}).distance(worldPointOf(layout)), 200);
}

TEST_F(MatchThreeBoard, AClearedTilePuffsFromItsMiddleAndThePuffEndsWithIt) {
    setOut({".a", "aba"});
    dragTile(child, {1, 1}, {0, 1});
    child.await("the puffs", [] { return Player::find("particles/single.plist") != nullptr; });
    // Weak references do not keep the puffs alive, so they turn empty once the tiles are removed
    // together with their children.
    std::vector<Weak<Node>> puffs;
    for (Node* puff : Player::findAll("particles/single.plist")) {
        const Node* tile = puff->getParent();
        ASSERT_TRUE(dynamic_cast<const SpriteShape*>(tile));
        EXPECT_EQ(puff->getLocalZOrder(), 3333);
        EXPECT_EQ(puff->getPosition(), tile->getContentSize().center());
        puffs.emplace_back(puff);
    }
    EXPECT_EQ(puffs.size(), 3u);
    // Long enough for the tiles to shrink away, and too short for a puff to end by itself.
    child.wait(0.3);
    EXPECT_TRUE(std::ranges::none_of(puffs, [](const Weak<Node>& puff) { return bool(puff); }));
}

TEST_F(MatchThreeBoard, AStandOffIsDealtAnewAndFeedsNobody) {
    // By the time the board takes touches it must offer a possible move, and the dealing on the
    // way there must not have served any food.
    setOut({});
    EXPECT_FALSE(standJudgment(seenGrid()).empty());
    EXPECT_THAT(served, testing::IsEmpty());
}

TEST_F(MatchThreeBoard, ClearingsInQuickSuccessionAreCheeredEverMoreUntilAPause) {
    setOut({".a", "aba"});
    BoardEffects effects(*Player::findKind<BareBoard>());
    // The numbers of the cheers heard, in their order.
    const auto cheers = [this] {
        static const std::regex kCheer("P004_(\\d)\\.mp3$");
        std::vector<std::string> heard;
        for (const std::string& file : child.recorder().sounds()) {
            // The captured digit is the number of the cheer, and the anchored ending keeps other
            // sound files out.
            if (std::smatch match; std::regex_search(file, match, kCheer)) heard.push_back(match[1]);
        }
        return heard;
    };
    // A line clearer has its own sound, and neither cheers nor counts.
    const struct {
        double pause;
        // The cheers run 1, 2, nothing for the clearer, 3 and 4, and then start over at 1. After
        // the pause of 2.5 s the count begins again with 1, 2, so eight clearings give seven
        // cheers.
        bool byClearer;
    } clearings[] = {{0, false}, {1, false}, {1, true}, {1, false}, {1, false}, {1, false}, {2.5, false}, {1, false}};

    child.recorder().take();
    for (const auto& [pause, byClearer] : clearings) {
        child.wait(pause);
        effects.cheer({.endsWithLineClearer = byClearer});
    }
    child.wait(0.5);
    EXPECT_THAT(cheers(), testing::ElementsAre("1", "2", "3", "4", "1", "1", "2"));
}

TEST_F(MatchThreeBoard, AnAnimalCountsItsWishDownAndNeverHasTheSameMoodTwice) {
    using enum AnimalModelSceneState;
    setOut({".a", "aba"});
    BareBoard& scene = *Player::findKind<BareBoard>();
    P004AnimalModels& hungry = *P004AnimalModels::create(scene.node("animal001"), "chicken");
    P004AnimalModels& waiting = *P004AnimalModels::create(scene.node("waitanimal"), "sheep");
    for (const auto& [animal, state] : {std::pair{&hungry, Active}, {&waiting, Waiting}}) {
        animal->setAnimalModelSceneState(state);
        animal->setAnimalModelActionState(AnimalModelActionState::Idle);
    }

    hungry.setBubble(2, 3);
    hungry.startPopIdeaBubble(0);
    child.await("the wish", [] { return Child::sees("p004/number/003.png"); });
    // The wish is for three of food 2. The 5 does not count, the next two bring the number from 2
    // down to 0, and the last 2 must not take it below zero.
    for (const int food : {2, 5, 2, 2, 2}) hungry.receive(food);
    EXPECT_EQ(hungry.getBubbleIconNum(), 0);
    child.await("the wish met", [] { return Child::sees("p004/number/010.png"); });

    // Each mood is followed by idling.
    std::vector<std::string> moods;
    std::string last = "aniIdle";
    for (int step = 0; step < 600; ++step) {
        child.wait(0.1);
        EXPECT_EQ(waiting.m_skeleton->getAnimationName(), "aniIdle");
        const std::string now = hungry.m_skeleton->getAnimationName();
        // A mood is noted when it begins, not at each of the 600 looks. Since idling resets the
        // last name, a mood that came twice in a row would be noted twice and found by the search
        // for equal neighbours.
        if (now != last && now != "aniIdle") moods.push_back(now);
        last = now;
    }
    EXPECT_GE(moods.size(), 5u);
    EXPECT_THAT(moods, testing::Each(testing::AnyOf("aniHungry", "aniAngry", "aniHappy", "aniClick")));
    EXPECT_EQ(std::ranges::adjacent_find(moods), moods.end()) << testing::PrintToString(moods);
}

TEST_F(MatchThreeBoard, ComesToRestWholeUnderRandomFingers) {
    setOut({"*..-....|*", "b.c..*.b.c", "..........", "c.|..b..-.", "**...c...*"});
    child.look("specials");
    // Prefers moves that achieve something: about three times in four it starts from a hinted
    // cell, and in a third of all cases from a bomb if there is one. The step may lead off the
    // board, which has to be harmless too.
    const auto dragAtRandom = [this](int finger) {
        const std::optional<BoardCell> bomb = findBomb(board->rules().grid());
        const std::vector<BoardCell> hinted = standJudgment(board->rules().grid());
        BoardCell from = random.pick(kCellsByRow);
        if (!hinted.empty() && random.below(4) > 0) from = random.pick(hinted);
        if (bomb && random.below(3) == 0) from = *bomb;
        child.down(placeOfCell(from), finger);
        child.move(placeOfCell(from + random.pick(kBoardSteps)), finger);
    };
    for (int move = 0; move < 400; ++move) {
        // The first finger stays down while the second pesters whatever it has set going.
        dragAtRandom(0);
        for (int i = random.below(6); i > 0; --i) {
            child.step(random.below(20));
            // Whenever a touch could start a swap, every tile lies whole in its cell.
            if (board->takesTouches()) {
                ASSERT_TRUE(seenGrid() == board->rules().grid()) << "move " << move;
            }
            dragAtRandom(1);
            child.up(1);
        }
        // The first finger ends on a random cell and is lifted or cancelled with equal chance, so
        // both ways of ending a touch are covered.
        child.move(placeOfCell(random.pick(kCellsByRow)), 0);
        random.below(2) == 0 ? child.up(0) : child.cancel(0);
        // Without this wrapper the loop would go on after a failed settle, and the reported move
        // would not be the one that broke the board.
        ASSERT_NO_FATAL_FAILURE(settle()) << "move " << move;
    }
    // Guards against a run in which the fingers hardly cleared anything and the checks above
    // proved little.
    EXPECT_GT(served.size(), 200u);
}

}  // namespace
}  // namespace glim
