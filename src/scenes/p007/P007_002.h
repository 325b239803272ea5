#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p007/DecorationStep.h"
#include "scenes/p007/PastrySteps.h"
#include "scenes/p007/ScissorsStep.h"

namespace glim {

/// The second scene of the fruit pie: the pastry is laid, trimmed, pinched, filled and decorated. A picture of the pie
/// goes on to the feeding finale.
class P007_002 : public SceneOf<P007_002, GameNumber::P007FruitPie02, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p007_fruitpie002.json";

    GameNumber getStarGameNumber() const override { return GameNumber::P007FruitPie; }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void serve();
    void saveFood();

    LayingStep m_laying{*this, [this] { m_scissors.start(); }};
    ScissorsStep m_scissors{*this, [this] { m_folds.start(); }};
    FoldStep m_folds{*this, [this] { m_jam.start(); }};
    JamStep m_jam{*this, [this] { m_decoration.start(); }};
    DecorationStep m_decoration{*this, [this] { serve(); }};
};

}  // namespace glim
