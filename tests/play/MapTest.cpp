/*
 * Checks the map from which the games are opened: its opening sequence, its icons and menu, the
 * booking of stars and the way into a game. Most tests start from the settings of a regular
 * player, so that the events of a first launch stay out of the way. What a game hands to the map,
 * such as an award or new clothes, is set before the map is entered, because the map picks it up
 * on arrival. Several waits carry checks in their conditions, which hold the map to a rule for as
 * long as the wait lasts.
 */
#include <gmock/gmock.h>

#include "bridge/JavaProtocol.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/map/P012.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "play/routines/Map.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The settings of a player who has met the witch and has had every gift.
const ValueMap kRegular{{"witch_magic", true}, {"gift_last_days", "7"}, {"total_stars", 10}};

// Reads the number on show, which may lag behind the booked total while stars are still flying.
std::string counterText() {
    return Child::nodeAs<Label>("star_lbl").getString();
}

using FirstLaunch = PlayTest;

TEST_P(FirstLaunch, BringsTheBonusThenTheWitchThenTheHeroineAndOnlyOnce) {
    child.awaitScene(GameNumber::P012Main);
    // This tap comes while the opening sequence is still ahead. The waits below show that it
    // neither opens the game nor stops the sequence.
    child.tap(Child::middleOf("001dress"));
    // The sign must have reached its full scale, so that the picture taken next shows it settled.
    child.await("the bonus", [] { return Child::sees("day007") && Child::node("day007").getScale() == 1; });
    child.look("bonus");
    child.await("the crown", [] { return DataManager::isWaitItemGetted("crown_16"); });
    child.wait(1);
    child.look("bonus-gift");

    child.await("the witch's words", [] { return Child::sees("word004.png"); });
    child.wait(1);
    child.look("witch");
    // The icons must not react while the witch is speaking. The same icon is checked again once
    // the map is at rest.
    EXPECT_FALSE(Child::isTouchable(Child::node("001dress")));
    child.await("the far end of the valley", [] { return Child::sees("009hamster"); });

    arriveOnMap(child);
    child.awaitTouchable("suggestion");
    child.wait(1);
    child.look("at-rest");
    EXPECT_TRUE(Child::isTouchable(Child::node("001dress")));
    EXPECT_FALSE(Child::sees("witch"));
    EXPECT_FALSE(Child::sees("albumicon.png"));

    child.relaunch(60);
    child.awaitScene(GameNumber::P012Main);
    // Just over a second after the map appears it must already be at rest, which leaves no time
    // for the bonus or the witch to come again.
    child.wait(1.1);
    EXPECT_TRUE(Child::findKind<P012>()->isAtRest());
}

PLAY_AT_EVERY_SIZE(FirstLaunch);

class Map : public PlayTest {
protected:
    Map() : PlayTest(kRegular) {}
};

TEST_P(Map, EveryIconCanBeReachedAndLeadsToItsGame) {
    for (const Place& place : kPlaces) {
        openFromMap(child, place.game);
        // Each round starts from the map, so a failed return ends the test here instead of making
        // the remaining places fail as well.
        ASSERT_TRUE(child.goTo(GameNumber::P012Main));
    }
}

TEST_P(Map, TheMenuTakesASnapshotAndOpensTheInfoDialog) {
    arriveOnMap(child);
    child.tap("button/menu.png");
    child.awaitTouchable("button/rate.png");
    child.look("menu");

    child.tap("button/camera.png");
    child.awaitTouchable("snapshot/close.png");
    child.wait(1);
    child.look("snapshot");
    EXPECT_FALSE(Child::sees("star_lbl") || Child::sees("forParents.png"));
    EXPECT_TRUE(Child::sees("privacypolicy.png") && Child::sees("uiButton_age008.png")) << "they stay in the picture";
    child.tap("snapshot/close.png");
    child.await("the controls", [] { return Child::sees("star_lbl") && Child::sees("forParents.png"); });

    child.wait(1);
    // The menu may be open or folded after the snapshot. Tapping its button while it is open could
    // fold it, so it is tapped only when the entry is out of sight.
    if (!Child::sees("button/rate.png")) child.tap("button/menu.png");
    child.tap("button/rate.png");
    child.awaitTouchable("contactUs");
    child.wait(1);
    child.look("info");
    // The first Back may only close the dialog. That no question about quitting was sent is
    // checked before the second Back, which has to send it.
    child.key(Key::Back);
    child.wait(1);
    EXPECT_FALSE(Child::sees("contactUs"));
    EXPECT_FALSE(child.recorder().sentAction(JavaAction::kAskToQuit));
    child.key(Key::Back);
    EXPECT_TRUE(child.recorder().sentAction(JavaAction::kAskToQuit));
}

TEST_P(Map, TheWelcomeScreenLeadsToIt) {
    child.enter(GameNumber::P013Welcome);
    child.wait(2);
    child.look("welcome");
    child.tap("privacypolicy.png");
    child.tap("play");
    arriveOnMap(child);
    EXPECT_TRUE(child.recorder().sentAction(JavaAction::kShowSignInButton));
}

PLAY_AT_EVERY_SIZE(Map);

/// Leaves the map and comes back with an award, as from a finished game.
void returnWith(Child& child, GameNumber game, int stars) {
    child.enter(GameNumber::P013Welcome);
    // The award is set between leaving the map and entering it again, so it is already waiting
    // when the new map starts.
    MainEvents::setStarEvent({.pending = true, .game = game, .stars = stars});
    child.enter(GameNumber::P012Main);
}

TEST(MapStars, AreBookedAtOnceAndCountedAsTheyLand) {
    Child child({.settings = kRegular});
    returnWith(child, GameNumber::P007FruitPie, 3);
    EXPECT_NEAR(Child::middleOf("007fruitpie").x, visibleSize().center().x, 1);

    child.await("the booking", [] { return DataManager::getTotalStars() == 13; });
    // The list starts with the text at the moment of booking. As it must begin with 10 although
    // the total is already 13, this also proves that the counter does not run ahead of the landing
    // stars.
    std::vector<std::string> shown{counterText()};
    // The condition is evaluated again and again, and each time it checks that the icon is locked
    // and notes a changed number. A skipped number, such as 10 followed by 12, would be missing
    // from the list.
    child.await("the last landing", [&] {
        EXPECT_FALSE(Child::isTouchable(Child::node("007fruitpie")));
        if (counterText() != shown.back()) shown.push_back(counterText());
        return shown.back() == "13";
    });
    child.look("stars");
    EXPECT_THAT(shown, ElementsAre("10", "11", "12", "13"));
    arriveOnMap(child);

    // The award is spent, and the map opens where it was left.
    child.enter(GameNumber::P012Main);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), 13);
    EXPECT_NEAR(Child::middleOf("007fruitpie").x, visibleSize().center().x, 1);
    EXPECT_THAT(child.recorder().missing(), IsEmpty());
}

// With no icon for the stars to belong to, the award must still be added, 10 + 2 = 12, and the map
// must come to rest with its icons unlocked.
TEST(MapStars, OfAGameWithoutAnIconAreBookedToo) {
    Child child({.settings = kRegular});
    returnWith(child, GameNumber::P007FruitPie03, 2);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), 12);
    EXPECT_EQ(counterText(), "12");
    EXPECT_TRUE(Child::isTouchable(Child::node("001dress")));
}

TEST(MapHeroine, SparklesOnceForNewClothes) {
    Child child({.settings = kRegular});
    handOver().changedDress = true;
    // The flag is set once for two visits, so the first one has to use it up. On the second the
    // wait must run out without any sparkles.
    for (const bool sparkles : {true, false}) {
        child.enter(GameNumber::P012Main);
        EXPECT_EQ(child.waitUntil([] { return Player::find("particles/magic003.plist") != nullptr; }, 2), sparkles);
    }
}

TEST(MapChoice, OnlyTheFirstCountsEvenWhileTheMapIsStillSettling) {
    Child child({.settings = kRegular});
    child.awaitScene(GameNumber::P012Main);
    child.tap(Child::middleOf("001dress"));
    child.await("the curtain", [] {
        // Checked on each look until the curtain falls, so that no second icon can be chosen after
        // the first.
        EXPECT_FALSE(Child::isTouchable(Child::node("002bag")));
        return Child::isLoading();
    });
}

TEST(MapChoice, TheHeroinesSuggestionLeadsToTheGameThatItShows) {
    Child child({.settings = kRegular});
    // The picture is read before the tap, because the scene with the suggestion is gone
    // afterwards.
    const std::string picture = Child::imageOf(child.awaitTouchable("suggestion"));
    child.tap("suggestion");
    const auto place = std::ranges::find_if(
        kPlaces, [&](const Place& candidate) { return picture.find(candidate.name) != std::string::npos; });
    // The search gives the end of the list if no place name occurs in the picture's name, and the
    // end must not be dereferenced below.
    ASSERT_NE(place, kPlaces.end());
    child.awaitScene(place->game);
}

TEST(MapChoice, TheAlbumAppearsWithTheFirstPhotoAndStays) {
    PlayerOptions options{.settings = kRegular};
    options.settings["alter"] = "alter_1.jpg";
    Child child(options);
    arriveOnMap(child);
    child.wait(2);
    child.look("album-icon");
    child.tap("albumicon.png");
    EXPECT_TRUE(service<Settings>().getBool("p012_album_clicked"));

    // The entry of the photo is emptied before the relaunch, yet the icon must still be there and
    // lead to the album.
    service<Settings>().set("alter", std::string());
    child.relaunch();
    openFromMap(child, GameNumber::P011Album);
}

}  // namespace
}  // namespace glim
