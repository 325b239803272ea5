#pragma once

#include "game/base/SceneOf.h"
#include "game/map/Guide.h"
#include "game/map/Valley.h"
#include "game/map/Witch.h"

namespace glim {

/// The main map, from which every game starts and to which it returns.
///
/// A visit begins with its events, during which the map takes no touches: the daily bonus if one is due, and then the
/// witch on the very first visit, or the stars of the last game on later ones.
class P012 : public SceneOf<P012, GameNumber::P012Main> {
public:
    static constexpr std::string_view kLayout = "game/json/p012_main.json";

    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// True from the end of the events until the player has chosen where to go.
    bool isAtRest() const { return m_state == State::AtRest; }

private:
    enum class State { Busy, AtRest, Leaving };

    void initCorners();
    void slideInControls();

    void showDailyBonus(Callback onClosed);
    void onForeground();
    void doMainEventQueue();
    void showValley();
    void showAddStar(float delay);
    void comeToRest();

    void setPrincessIsVisible(bool visible, bool animated);
    void setControlsEnabled(bool enabled);
    bool beginLeaving();

    State m_state = State::Busy;
    LeaveRequest m_mayLeave = [this] { return beginLeaving(); };
    Valley m_valley{*this, m_mayLeave};
    Guide m_guide{*this, m_mayLeave};
    Witch m_witch{*this};
    QFSprite* m_albumIcon = nullptr;
};

}  // namespace glim
