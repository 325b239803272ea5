#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p005/GroupPicture.h"
#include "scenes/p005/PhotoBackground.h"

namespace glim {

class MenuItem;
class ParticleLayer;
class ScrollDoubleLayer;

/// The group photo that ends the tea party. A new background and three kinds of particles each win a star.
class P005_002 : public SceneOf<P005_002, GameNumber::P005TakePhoto02, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p005_takephoto002.json";

    GameNumber getStarGameNumber() const override { return GameNumber::P005TakePhoto; }
    bool init() override;
    void onEnterTransitionDidFinish() override;

protected:
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    bool initCrowdDialog();
    bool initMenu();
    void markInMenu(const std::string& modelName);

    bool itemWillMoveTo(MenuItem* item, QFTouchEvent* event);
    void itemTouchEnd(MenuItem* item);
    void itemClicked(MenuItem* item);
    void clickedModelIcon(MenuItem* item);
    void bringIn(MenuItem* item);

    /// Between the star bar and the camera button, wherever the next button has pushed that.
    void spreadParticleButtons(bool animated);
    void onParticleKindsChanged();
    void onBackgroundChanged();
    void updateStar();
    void setNextButton();

    GroupPicture m_picture{*this};
    PhotoBackground m_background{*this, [this] { onBackgroundChanged(); }};
    ScrollDoubleLayer* m_menu = nullptr;
    ParticleLayer* m_particleLayer = nullptr;
    TQModalDialog* m_crowdDialog = nullptr;
    bool m_isBgChanged = false;
};

}  // namespace glim
