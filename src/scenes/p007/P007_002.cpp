#include "scenes/p007/P007_002.h"

#include "app/HVUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarBar.h"

namespace glim {
namespace {

const PLoader kLoader = P007_002::registration();

constexpr float kCheerSeconds = 2.5f;
constexpr const char* kFoodFile = "p007_food.png";
constexpr Size kFoodSize{320, 140};

}  // namespace

bool P007_002::init() {
    if (!SceneOf::init()) return false;
    HVUtils::setIsShowLayerJsonNodes(layout(), false,
                                     {"plate", "wrapperundo", "wrapperdo", "wrapper_dofinish", "scissor_skeleton"});
    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    stars().lightToStar(1, false, false);
    return m_starBar != nullptr;
}

void P007_002::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    m_starBar->show(0.5f);
    m_laying.start();
}

void P007_002::onExit() {
    JamStep::silence();
    SceneOf::onExit();
}

void P007_002::serve() {
    // By then the last decoration has stopped swinging.
    scheduleOnce("hand over", kCheerSeconds, [this] {
        handOver().setEatScene(getStarGameNumber(), stars().getLitStars());
        saveFood();
    });
    finishAndGoTo(GameNumber::P007FruitPie03, kCheerSeconds);
}

void P007_002::saveFood() {
    QFLayer* pie = layer("wrapper_dofinish");
    m_decoration.hideDiscarded();
    pie->saveCurrentProperties();
    pie->setScale(kFoodSize.width / pie->getContentSize().width, kFoodSize.height / pie->getContentSize().height);
    pie->setPosition(kFoodSize.center());

    RenderTexture* picture = RenderTexture::create(kFoodSize);
    if (picture) {
        picture->beginWithClear();
        picture->drawNode(*pie);
        picture->end();
    }
    if (!picture || !picture->saveToFile(kFoodFile)) logLine("pie", "its picture could not be saved");

    pie->restoreSavedPosition();
    pie->restoreSavedScale();
}

}  // namespace glim
