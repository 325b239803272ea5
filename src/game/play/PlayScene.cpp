#include "game/play/PlayScene.h"

#include "app/HVUtils.h"
#include "app/Loading.h"
#include "game/play/Staging.h"

namespace glim {

bool PlayScene::init() {
    if (!PBase::init()) return false;
    m_stars = StarProgressBar::create(this, Side::Left);
    hideInPhotos(m_stars);
    return m_stars != nullptr;
}

void PlayScene::showControls() {
    showHomeButton();
    showCameraButton();
    m_stars->show(true, 1, false);
}

void PlayScene::finishAndGoTo(GameNumber next, float seconds, void* data, const std::string& effect,
                              Node* effectParent) {
    setEnabled(false, true);
    HVUtils::playParticle(effect, effectParent ? effectParent : this);
    playSound("Common:015");
    // A timer and not an action: nothing that stops the scene's hints can then strand the player.
    scheduleOnce("finish", seconds, [next, data] { Loading::gotoScene(next, data); });
}

}  // namespace glim
