/*
 * Plays the game from a first launch to the end, buys a crown, keeps a photo and then relaunches
 * to see that nothing was lost. What must survive is copied beforehand and compared with what the
 * new launch loads.
 */
#include <gmock/gmock.h>

#include "engine/io/Settings.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "play/routines/Map.h"
#include "play/routines/Menus.h"
#include "play/routines/WholeGame.h"

namespace glim {
namespace {

TEST(WholeGame, AFirstLaunchPlaysAllTenGamesAndKeepsEverything) {
    constexpr int kCostlyCrown = 3;
    constexpr int kPrice = 3;

    Child child;
    const int won = playEveryGame(child);
    EXPECT_EQ(won, 27);
    const int beforeBuying = DataManager::getTotalStars();
    // The total may hold more than the games returned, so the price is later taken from this
    // number and not from the 27.
    EXPECT_GE(beforeBuying, won);

    openFromMap(child, GameNumber::P001Dress);
    chooseCategory(child, "crown");
    buyItem(child, kCostlyCrown);
    child.tap("button/home.png");
    keepAndHangPhoto(child);
    // Copied before the relaunch, which replaces both the settings and the model they are read
    // from.
    const ValueMap stored = service<Settings>().getAll();
    const ValueMap clothes = Player::findKind<Model>()->m_dressMap;

    child.relaunch();
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), beforeBuying - kPrice);
    EXPECT_TRUE(Player::findKind<Model>()->m_dressMap == clothes);
    EXPECT_EQ(Player::findKind<Model>()->getDressIndex("crown"), kCostlyCrown);
    // Compared key by key, so a failure names the setting that was lost.
    for (const char* key : {"getted_items", "waitget_items", "album", "witch_magic", "gift_last_days"}) {
        EXPECT_EQ(valueAt(service<Settings>().getAll(), key).asString(), valueAt(stored, key).asString()) << key;
    }
    openFromMap(child, GameNumber::P011Album);
    EXPECT_TRUE(Child::sees("album_1_icon.png"));
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace glim
