#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"

namespace glim {

/// The caterpillar spins its cocoon. One tap lets out the chosen mushroom's butterfly, and another sends it flying.
class P010Butterfly003 : public SceneOf<P010Butterfly003, GameNumber::P010Butterfly03, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p010_butterfly003.json";

    GameNumber getStarGameNumber() const override { return GameNumber::P010Butterfly; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

protected:
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    void cocoonTouch();
    void butterflyTouch();
    void cocoonAnimation();
    void onCocoonSpun();
    void changeForm();
    void onButterflyClicked();
    void butterflyOutScene();
    void gameOver();
    void hintAfter(float seconds, QFSkeletonAnimation* target, std::string bone);
    void showStarsWhenDue();

    QFSkeletonAnimation* m_cocoon = nullptr;
    QFSkeletonAnimation* m_butterfly = nullptr;
    /// The place on the butterfly that the trail comes from.
    ParticleSystem* m_trailSource = nullptr;
    Weak<ParticleSystem> m_trail;
    bool m_isPhotoOpen = false;
    bool m_isGameOver = false;
};

}  // namespace glim
