/*
 * Plays the calendar that hands out seven gifts, one a day, over the map. The count of gifts
 * already given is stored in the settings, so a test starts on a chosen day by setting it, and
 * moves the clock by sending the child away or relaunching it. A gift counts once it has landed; a
 * calendar closed earlier leaves it due.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"
#include "game/bonus/DailyBonus.h"
#include "game/map/P012.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "play/routines/Map.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kDay = 24 * 60 * 60;

// With a count of 1 the next gift is the second.
PlayerOptions afterGifts(int count) {
    return {.settings = {{"witch_magic", true}, {"gift_last_days", std::to_string(count)}}};
}

bool bonusIsOpen() {
    return Child::findKind<DailyBonus>() != nullptr;
}

void awaitCalendar(Child& child) {
    // The calendar is up when its last card has reached full size. The test for an open bonus
    // comes first, because day007 can be looked up just while the calendar exists.
    child.await("the seventh card", [] { return bonusIsOpen() && Child::node("day007").getScale() == 1; });
}

TEST(DailyBonus, HandsOutSevenGiftsOnSevenDaysAndThenNoMore) {
    Child child(afterGifts(0));
    for (int day = 1; day <= 7; ++day) {
        awaitCalendar(child);
        child.await("the gift", [day] { return DataManager::getGiftLastDays() == day; });
        child.wait(0.8);
        child.look(fmt::format("day{}", day));
        arriveOnMap(child);

        child.away(60);
        EXPECT_TRUE(Child::findKind<P012>()->isAtRest()) << "a second gift on day " << day;
        // Odd days pass with the game in the background, even days with a restart three days
        // later. Skipped days must not lose or skip a gift.
        if (day % 2) {
            child.away(kDay);
        } else {
            child.relaunch(3 * kDay);
        }
    }
    EXPECT_FALSE(child.waitUntil(bonusIsOpen, 5));
    // The second gift brings 20 stars and the fifth 30, which makes 50. The other five days bring
    // the items below.
    EXPECT_EQ(DataManager::getTotalStars(), 50);
    EXPECT_THAT(DataManager::getWaitGetItems(), ElementsAre("crown_16", "wings_14", "face_11", "hair_12", "dress_14"));
    EXPECT_THAT(child.recorder().missing(), IsEmpty());
}

TEST(DailyBonus, TapsHurryTheGiftOnceTheCalendarIsUpAndNeverRepeatIt) {
    Child child(afterGifts(1));
    child.await("the bonus", bonusIsOpen);
    double landedAt = 0;
    for (double seconds = 0; bonusIsOpen(); seconds += 2 * kStepSeconds) {
        child.tap(Vec2(400, 400));
        // Keeps the last moment at which no stars had arrived, which is when the gift landed to
        // within one round of the loop.
        if (DataManager::getTotalStars() == 0) landedAt = seconds;
    }
    EXPECT_NEAR(landedAt, 4.6, 0.2) << "it lands at 5.6 s by itself";
    EXPECT_EQ(DataManager::getTotalStars(), 20);
}

TEST(DailyBonus, ClosedBeforeTheGiftHasLandedItStaysDue) {
    for (const double seconds : {0.5, 0.95, 1.6}) {
        Child child(afterGifts(1));
        awaitCalendar(child);
        child.wait(seconds);
        child.key(Key::Back);
        arriveOnMap(child);
        EXPECT_EQ(DataManager::getTotalStars(), 0) << seconds;
        // The second gift is still the next one, so closing early costs the player nothing.
        EXPECT_EQ(DailyBonus::getGiftDay(), 2) << seconds;
    }
}

class DailyBonusFarewell : public PlayTest {
protected:
    // Starts on the day of the second gift, so the calendar opens by itself at the sizes tested.
    DailyBonusFarewell() : PlayTest(afterGifts(1).settings) {}
};

TEST_P(DailyBonusFarewell, SparklesInTheMiddleOfTheScreen) {
    awaitCalendar(child);
    child.key(Key::Back);
    for (const char* file : {"particles/yonna.plist", "particles/bigdecoA.plist"}) {
        const std::vector<Node*> sparkles = Child::findAll(file);
        ASSERT_THAT(sparkles, testing::SizeIs(1)) << file;
        EXPECT_TRUE(isNear(sparkles[0]->getWorldPosition(), visibleSize().center(), 1)) << file;
    }
    child.wait(0.3);
    child.look("farewell");
}

PLAY_AT_EVERY_SIZE(DailyBonusFarewell);

TEST(DailyBonus, AClockThatIsSetBackNeitherLocksTheMapNorChangesAnOpenGift) {
    PlayerOptions options = afterGifts(4);
    options.settings["gift_last_date"] = "20260130";
    Child child(options);
    child.awaitScene(GameNumber::P012Main);
    // One day back no gift is due, and the map must open as usual.
    child.away(-kDay);
    EXPECT_FALSE(child.waitUntil(bonusIsOpen, 3));
    arriveOnMap(child);

    child.away(kDay);
    child.await("the bonus", bonusIsOpen);
    // The clock goes back while the fifth gift is open, which must still be counted and bring its
    // 30 stars.
    child.away(-kDay);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getGiftLastDays(), 5);
    EXPECT_EQ(DataManager::getTotalStars(), 30);
}

TEST(DailyBonus, TheMapsHeroineWearsHerOwnGownAfterwards) {
    constexpr int kGreenGown = 8;
    Child child(afterGifts(6));
    // Saved before the map is reached, so the heroine there is dressed from this file.
    savePlist({{"hair", 1}, {"dress", kGreenGown}}, child.dataFolder() + "dress_yonna.plist");
    arriveOnMap(child);
    ASSERT_TRUE(DataManager::isWaitItemGetted("dress_14"));
    child.wait(0.5);

    const Vec2 hips = Child::findKind<Model>()->m_skeleton->getBoneWorldPosition("hips");
    // A point on the gown, 12 to the right of the hips and 26 above them. It must be clearly
    // green, which the seventh gift's dress would not show.
    const Color4 bodice = child.pixel(hips + Vec2(12, 26));
    child.look("own-gown");
    EXPECT_GT(bodice.g, bodice.r + 20);
}

}  // namespace
}  // namespace glim
