#pragma once

#include <vector>

#include "game/play/PlayScene.h"

namespace glim {

/// The second scene of the flower chain: a basket brings three flowers, and each is dragged to the pot and bursts
/// into it.
class P008HitFlower002 : public SceneOf<P008HitFlower002, GameNumber::P008HitFlower02, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p008_hitflower002.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void initFlowerTouch(int number);
    void initPotTouch();

    void emptyBasket();
    void bringPot();
    /// Lets the child take a flower, and shows the way after `hintDelay`.
    void offerFlowers(float hintDelay);
    void flowerTip(float wait);

    void takeFlower(QFSkeletonAnimation* flower);
    void burst(QFSkeletonAnimation* flower);
    void fillPot(int level);
    void afterBurst();

    Vec2 middle() const { return layout()->getContentSize().center(); }

    QFSprite* m_pot = nullptr;
    /// Those that are not in the pot yet.
    std::vector<QFSkeletonAnimation*> m_flowers;
    /// False while a flower is held, goes home or bursts.
    bool m_canTouch = false;
};

}  // namespace glim
