#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p002/BigDecorationStep.h"
#include "scenes/p002/FlowersStep.h"
#include "scenes/p002/SewingStep.h"
#include "scenes/p002/StickerStep.h"
#include "scenes/p002/TapesStep.h"

namespace glim {

/// The chosen bag is made in five steps, and goes to the show as a picture of the layout's "bag" layer.
class P002 : public SceneOf<P002, GameNumber::P002FlowerBag, PlayScene> {
public:
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void initBag();
    void initTipTouchLayer();
    void moveBagAside();
    void showBigDecorationStep();
    void showStickerStep();
    void finishBag();

    void showMenuHint(const Node& menu);
    void showFlowerNextButton(Callback onClick);
    void stopBagBounce();
    void saveBagRender();

    FlowersStep m_flowers{*this, [this] { m_sewing.begin(); }};
    SewingStep m_sewing{*this, [this] { m_tapes.begin(); }};
    TapesStep m_tapes{*this, [this] { moveBagAside(); }};
    BigDecorationStep m_bigDecoration{*this, [this] { showFlowerNextButton([this] { showStickerStep(); }); }};
    StickerStep m_stickers{*this, [this] { showFlowerNextButton([this] { finishBag(); }); }};

    QFLayer* m_bag = nullptr;
    /// Lets any touch end the hand that points from a menu to the bag.
    QFLayer* m_tipTouchLayer = nullptr;
};

}  // namespace glim
