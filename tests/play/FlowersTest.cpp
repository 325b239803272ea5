/*
 * Plays the three flower scenes, picking buds, arranging flowers and cooking the potion, first in
 * one go from the map through the feast and back, then each by itself. The single tests enter a
 * scene directly and bring it to the wanted point with a helper or routine before they act.
 * Results are read from the progress bar, the flowers in the bowl, the nodes on show, the lit
 * stars and the stirring sound, often shortly after the touch, because flights and pours take
 * time.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/Common.h"
#include "engine/scene/ProgressBar.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarProgressBar.h"
#include "play/routines/Flowers.h"
#include "play/routines/Map.h"

namespace glim {
namespace {

// Names for the flag that tapBud and budThatIsOut take, so that a call tells which kind of bud is
// meant.
constexpr bool kGood = true;
constexpr bool kBad = false;

// Each good bud adds 10, so ten of them fill the bar. It rises at the tap, before the flower has
// landed in the bowl.
float barPercentage() {
    return Child::findKind<ProgressBar>()->getPercentage();
}

void enterBuds(Child& child) {
    child.enter(GameNumber::P008HitFlower);
    startPicking(child);
}

void enterArranging(Child& child) {
    child.enter(GameNumber::P008HitFlower02);
    child.wait(3.5);
}

void playUpToTheWand(Child& child) {
    child.enter(GameNumber::P008HitFlower03);
    pourSugarAndDew(child);
}

using Flowers = PlayTest;

TEST_P(Flowers, ArePlayedFromTheMapToTheFeastAndBack) {
    openFromMap(child, GameNumber::P008HitFlower);
    const int before = DataManager::getTotalStars();
    EXPECT_EQ(playFlowers(child), 3);
    EXPECT_EQ(handOver().finaleGame, GameNumber::P008HitFlower);
    // The flower scenes hand over two of the three stars; the feast adds the last.
    EXPECT_EQ(handOver().finaleStars, 2);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), before + 3);
}

PLAY_AT_EVERY_SIZE(Flowers);

TEST(FlowerBuds, SurviveInterruptions) {
    const auto pickOne = [](Child& child) {
        enterBuds(child);
        tapBud(child, kGood);
    };
    expectToSurviveInterruptions(pickOne, pickBuds);
}

TEST(FlowerBuds, ComeAtOnePaceHoweverTheTipCloses) {
    struct Case {
        const char* way;
        std::function<void(Child&)> close;
        std::size_t budsInSixSeconds;
    };
    const Case cases[] = {{"button", [](Child& child) { child.tap("cancle"); }, 6},
                          {"back key", [](Child& child) { child.key(Key::Back); }, 6},
                          {"by itself", [](Child&) {}, 10}};
    Child child;
    for (const Case& test : cases) {
        child.enter(GameNumber::P008HitFlower);
        child.skipTalk();
        child.wait(1);
        test.close(child);
        child.wait(7.25);

        // Holding the buds keeps a new one from getting an old one's address.
        std::vector<Ref<Node>> buds;
        // Returning false keeps waitUntil from ending early, so it runs for the full 6 seconds and
        // looks for new buds all the while.
        const auto noteNewBuds = [&buds] {
            for (Node* bud : Child::findAll("p008/bud.png")) {
                if (std::ranges::none_of(buds, [bud](const Node* seen) { return seen == bud; })) buds.emplace_back(bud);
            }
            return false;
        };
        // Notes the buds that are already there, so that only those which appear later are
        // counted.
        noteNewBuds();
        const std::size_t before = buds.size();
        child.waitUntil(noteNewBuds, 6);
        EXPECT_EQ(buds.size() - before, test.budsInSixSeconds) << test.way;
        EXPECT_FALSE(Child::sees("framepop")) << test.way;
        EXPECT_FALSE(Child::sees("badbud.png")) << test.way;
    }
}

TEST(FlowerBuds, ABadOneCostsAFlowerButNotOneThatIsStillFlying) {
    Child child;
    child.enter(GameNumber::P008HitFlower);
    child.skipTalk();
    tapBud(child, kGood);
    const auto threeAreOut = [] {
        const auto bad = Child::findAll("badbud.png");
        return budThatIsOut(kGood) &&
               std::ranges::count_if(bad, [](Node* bud) { return Child::isTouchable(*bud); }) == 2;
    };
    // Chance decides which buds come out together, hence the long limit.
    child.await("two bad buds and a good one", threeAreOut, 600);
    // With an empty bowl there is nothing to lose, so the count and the bar stay at 0 and do not
    // go below.
    tapBud(child, kBad);
    EXPECT_EQ(flowersInBowl(), 0);
    EXPECT_EQ(barPercentage(), 0);

    tapBud(child, kGood);
    // The second bad bud has to be out still, so that it can be tapped while the flower is in the
    // air.
    ASSERT_TRUE(budThatIsOut(kBad));
    tapBud(child, kBad);
    EXPECT_FLOAT_EQ(barPercentage(), 10);
    child.wait(0.6);
    EXPECT_EQ(flowersInBowl(), 1);
}

TEST(FlowerBuds, QuickTapsFillEveryPlaceAndNoneCountsAfterTheTenth) {
    Child child;
    child.enter(GameNumber::P008HitFlower);
    child.skipTalk();
    while (barPercentage() < 100) {
        // The pause lets several buds come out, and the inner loop then taps the good ones without
        // waiting, so that their flowers fly at the same time and each needs a place of its own.
        child.wait(2.4);
        while (budThatIsOut(kGood)) tapBud(child, kGood);
    }
    child.wait(0.6);
    // The bar is full by now. If a further tap counted, the bowl would no longer hold exactly ten.
    for (const bool kind : {kGood, kBad}) {
        if (budThatIsOut(kind)) tapBud(child, kind);
    }
    child.wait(1);
    EXPECT_EQ(flowersInBowl(), 10);
    EXPECT_EQ(Child::findKind<StarProgressBar>()->getLitStars(), 1);
}

TEST(FlowerArranging, SurvivesInterruptions) {
    expectToSurviveInterruptions(enterArranging, arrangeFlowers);
}

TEST(FlowerArranging, TakesOneFlowerAtATimeAndFillsThePotFromTheBottom) {
    Child child;
    enterArranging(child);
    const Vec2 pot = Child::node("pot").getWorldPosition();
    const Vec2 home = Child::node("part001").getWorldPosition();
    // Let go 185 to the left, the flower is too far from the pot and has to return to where it
    // stood.
    child.put("part001", pot + Vec2(-185, 0));
    child.wait(0.6);
    EXPECT_LT(Child::node("part001").getWorldPosition().distance(home), 1);

    child.put("part003", pot);
    // The first flower is still on its way into the pot, so this one is not taken and must be in
    // its old place at the end.
    child.drag(home, pot, 0.3);
    child.wait(4);
    EXPECT_TRUE(Child::sees("part001"));
    EXPECT_FALSE(Child::sees("part003"));
    EXPECT_TRUE(Child::sees("pot01"));
    EXPECT_FALSE(Child::sees("pot02"));
}

TEST(FlowerCooking, SurvivesInterruptions) {
    expectToSurviveInterruptions(playUpToTheWand, stirPotion);
}

TEST(FlowerCooking, LeavingWhileStirringEndsTheSound) {
    Child child;
    playUpToTheWand(child);
    dipWandInPotion(child);
    ASSERT_TRUE(Common::sound().isPlaying("Common:025"));
    child.key(Key::Back);
    child.awaitScene(GameNumber::P012Main);
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));
}

TEST(FlowerCooking, PoursByTrueDistanceAndBeforeTheFingerLifts) {
    Child child;
    child.enter(GameNumber::P008HitFlower03);
    const Vec2 pot = Child::node("pot").getWorldPosition();
    // This spot is 210 from the pot (165 across, 130 up), although neither part alone is that
    // long. Measuring along each axis would take it for near enough.
    child.put("sugar", pot + Vec2(165, 130));
    child.wait(1);
    EXPECT_FALSE(Child::sees("flowerSpecial "));

    // However fast it came, the bowl pours from its spot.
    child.down(Child::middleOf(child.awaitTouchable("sugar")));
    // Two jumps carry the bowl across the pot with the finger still down. It has to pour all the
    // same, and from sugarAnimationPos, not from where the finger went.
    child.move(pot + Vec2(100, 0));
    child.move(pot - Vec2(100, 0));
    child.wait(1);
    EXPECT_TRUE(Child::sees("flowerSpecial "));
    EXPECT_LT(Child::node("sugar").getPosition().distance(Child::node("sugarAnimationPos").getPosition()), 1);
}

TEST(FlowerCooking, TheSugarAndTheJarAreBackHomeAsSoonAsTheyAreTaken) {
    Child child;
    child.enter(GameNumber::P008HitFlower03);
    for (const char* vessel : {"sugar", "jar"}) {
        Node& tool = child.awaitTouchable(vessel);
        const Vec2 home = QFBase::convertToQFBase(&tool)->getSavedPosition();
        // The vessel drifts around its home. Taking it only when it is more than 5 away makes the
        // jump back measurable.
        child.await("its hover to take it off its home", [&] { return tool.getPosition().distance(home) > 5; });
        child.down(Child::middleOf(tool));
        EXPECT_LT(tool.getPosition().distance(home), 0.01) << vessel;
        child.up();
        // Emptying the sugar into the pot comes before the jar's turn in the next round.
        child.put(vessel, Child::node("pot").getWorldPosition());
    }
}

TEST(FlowerCooking, StirsOnlyWhileTheWandIsHeldAndGoesOnWhereItStopped) {
    Child child;
    playUpToTheWand(child);
    const auto& mixture = Child::nodeAs<QFSkeletonAnimation>("pot");
    const float pass = mixture.getAnimationDuration("aniMix");
    dipWandInPotion(child);
    // Stirring for 1.4 passes stops inside the second one, hence the skin mix2 after a rest of 20
    // seconds.
    child.slide(mixture.getWorldPosition() + Vec2(400, 200), 1.4 * pass);
    EXPECT_TRUE(Common::sound().isPlaying("Common:025"));
    child.up();
    child.wait(20);
    EXPECT_EQ(mixture.getSkinName(), "mix2");
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));

    dipWandInPotion(child);
    // 1.4 and 1.7 make 3.1 passes, just enough for three. Had the second pass begun again, only
    // 2.7 would be done, and the star would be missing.
    child.wait(1.7 * pass);
    EXPECT_EQ(Child::findKind<StarProgressBar>()->getLitStars(), 2);
    EXPECT_FALSE(Common::sound().isPlaying("Common:025"));
}

}  // namespace
}  // namespace glim
