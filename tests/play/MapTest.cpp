#include <gmock/gmock.h>

#include "bridge/JavaProtocol.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/bonus/DailyBonus.h"
#include "game/map/P012.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "play/routines/Map.h"

namespace glim {
namespace {

using FirstLaunch = PlayTest;

TEST_P(FirstLaunch, BringsTheBonusThenTheWitchThenTheHeroineAndOnlyOnce) {
    child.awaitScene(GameNumber::P012Main);
    child.tap(Child::middleOf("001dress"));
    child.await("the bonus", [] { return Child::sees("day007") && Child::node("day007").getScale() == 1; });
    child.look("bonus");
    child.await("the crown", [] { return DataManager::isWaitItemGetted("crown_16"); });
    child.wait(1);
    child.look("bonus-gift");

    child.await("the witch's words", [] { return Child::sees("word004.png"); });
    child.wait(1);
    child.look("witch");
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
    child.wait(1.1);
    EXPECT_TRUE(Child::findKind<P012>()->isAtRest());
}

PLAY_AT_EVERY_SIZE(FirstLaunch);

}  // namespace
}  // namespace glim
