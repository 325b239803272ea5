#pragma once

#include "game/play/PlayScene.h"
#include "game/play/Stirring.h"

namespace glim {

/// The third scene of the flower chain: over a fire the flowers get sugar and dew, and are stirred into a potion.
class P008HitFlower003 : public SceneOf<P008HitFlower003, GameNumber::P008HitFlower03, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p008_hitflower003.json";

    GameNumber getStarGameNumber() const override { return GameNumber::P008HitFlower; }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void initToolState();

    void potSteps();
    void sugarSteps();
    void jarSteps();
    void wandSteps();
    void changeFlowerScene();

    /// Brings in a vessel that is to be dragged to the pot.
    void offer(QFSkeletonAnimation* vessel, Callback onDrop);
    void hintLater(Node* vessel);
    void stopHint();
    void pourSugar();
    void pourJar();

    void showMixture(int stage);
    void beginBubbling();
    void stopBubbling();
    void onMixFinished();

    /// What cooks in the pot. It stands at the pot's mouth from the start, transparent.
    QFSkeletonAnimation* m_mixture = nullptr;
    Weak<ParticleSystem> m_bubbles;
    Stirring m_stirring;
};

}  // namespace glim
