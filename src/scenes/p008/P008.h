#pragma once

#include <vector>

#include "game/play/PlayScene.h"
#include "scenes/p008/FlowerBowl.h"

namespace glim {

class FlowerBar;
class TQModalDialog;

/// The first scene of the flower chain. Buds peep out of five holes in turn: a good one that is tapped flies into the
/// bowl, and a bad one throws a flower out of it.
class P008 : public SceneOf<P008, GameNumber::P008HitFlower, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p008_hitflower.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void saveAllFlowerPos();
    void initDialogTip();
    bool initProgress();
    void showProgress(bool shown);

    void startHitFlowerGame();
    /// Only the first call counts.
    void closeTip(float budInterval);

    void createFlower();
    void onBudTapped(QFSprite* bud, bool isGood);
    void pick(QFSprite* bud);
    void updateFlowerProgress();
    void onFlowersComplete();

    /// The next bud comes out of the last.
    std::vector<QFSprite*> m_holes;
    FlowerBowl m_bowl{*this};
    FlowerBar* m_bar = nullptr;
    /// Null once it is closing.
    Weak<TQModalDialog> m_tip;
};

}  // namespace glim
