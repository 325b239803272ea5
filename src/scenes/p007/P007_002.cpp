/*
 * Strings five pastry stages together, the end of one starting the next, and closes by leaving the
 * star count and a picture of the pie for the feeding scene.
 */
#include "scenes/p007/P007_002.h"

#include "app/HVUtils.h"
#include "game/progress/HandOver.h"
#include "game/show/CraftedPictures.h"
#include "game/stars/StarBar.h"

namespace glim {
namespace {

const PLoader kLoader = P007_002::registration();

constexpr float kCheerSeconds = 2.5f;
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
    // Must come before the picture is taken, or the discarded pieces would be in it.
    m_decoration.hideDiscarded();
    QFLayer* pie = layer("wrapper_dofinish");
    const Size size = pie->getContentSize();
    // Width and height scale separately, so the layer is stretched to fill the picture: 640 by 560
    // gives the factors 0.5 and 0.25.
    const Transform fill = Transform::scaling(kFoodSize.width / size.width, kFoodSize.height / size.height);
    // The inverse cancels the layer's own place and scale in its parent before the fill is
    // applied.
    saveCraftedPicture(*pie, fill * pie->getNodeToParentTransform().inverse(), kFoodSize, kPiePicture);
}

}  // namespace glim
