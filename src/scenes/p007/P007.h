#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p007/FruitStep.h"
#include "scenes/p007/PotStep.h"

namespace glim {

/// The first scene of the fruit pie: a banana and two plums are made ready, and cooked into jam.
class P007 : public SceneOf<P007, GameNumber::P007FruitPie, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p007_fruitpie.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void startFruitPieGame();
    void onPlumsOnPlate();

    FruitStep m_fruit{*this, [this] { onPlumsOnPlate(); }};
    PotStep m_pot{*this, [this] { finishAndGoTo(GameNumber::P007FruitPie02, kCheerSeconds); }};

    static constexpr float kCheerSeconds = 2.5f;
};

}  // namespace glim
