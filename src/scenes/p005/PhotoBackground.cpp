/*
 * Swaps what is behind the group, using two sprites: the scene's own backdrop, whose picture is
 * replaced, and a photo sprite laid one step above it. Choosing a game picture hides the photo,
 * while a new photo replaces the old one. Both ways end in announceChange, which plays the effect
 * and then tells the owner.
 */
#include "scenes/p005/PhotoBackground.h"

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Dialogs.h"
#include "engine/graphics/Photograph.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kEffectZ = 40;
constexpr int kDialogZ = 12000;
constexpr int kPickerRequest = 100;

}  // namespace

void PhotoBackground::showPicture(const std::string& file) {
    QFSprite* backdrop = m_scene.sprite("bg");
    const bool isCovered = m_photoSprite && m_photoSprite->isVisible();
    // The same picture is no change only while it can be seen. Under a visible photo the backdrop
    // may already hold this file, and the photo still has to go.
    if (!isCovered && backdrop->getSpriteFileName() == file) return;

    if (isCovered) m_photoSprite->setVisible(false);
    playSound("P005:019");
    HVUtils::replaceSpritePic(backdrop, file);
    HVActionHelper::restoreNodeToSavedProperty(backdrop, 0);
    announceChange();
}

void PhotoBackground::selectBgFromDevice() {
    // Built on the first request and kept for later ones. If the layout could not be had, the
    // pointer stays null and the next request tries again.
    if (!m_photoDialog) m_photoDialog = createSourceDialog();
    if (m_photoDialog) m_photoDialog->show(TQModalDialogAnimationType::EaseBack);
}

TQModalDialog* PhotoBackground::createSourceDialog() {
    QFLayerJson* content = createCenteredLayout("game/json/p005_frame.json", {"cancel", "taketogether", "load"});
    if (!content) return nullptr;
    TQModalDialog* dialog = TQModalDialog::create(content, false);
    m_scene.addChild(dialog, kDialogZ);
    playSound("Common:popup");

    // The picker may answer long after the scene, and this with it, has gone.
    const auto onAnswer = [this, scene = Weak(&m_scene)](int /*code*/, const std::string& path) {
        if (scene && scene->isRunning()) showPhoto(path);
    };
    // Makes the click handler for either picker, so that camera and album share the closing of the
    // dialog and the answer.
    const auto opening = [dialog, onAnswer](auto picker) {
        return [=](Node*, QFTouchEvent*) {
            dialog->close();
            picker(kPickerRequest, onAnswer, false);
        };
    };
    content->setSubNodeOnClick("cancel", [dialog](Node*, QFTouchEvent*) { dialog->close(); });
    content->setSubNodeOnClick("taketogether", opening(QFUtils::selectPhotoFromDeviceCamera));
    content->setSubNodeOnClick("load", opening(QFUtils::selectPhotoFromDeviceAlbum));
    return dialog;
}

void PhotoBackground::showPhoto(const std::string& path) {
    const Ref<Texture> photo = path.empty() ? nullptr : loadPhotograph(path);
    if (!photo) return;

    const Node* backdrop = m_scene.sprite("bg");
    // The old photo leaves the scene before the pointer to it is overwritten.
    if (m_photoSprite) m_photoSprite->removeFromParent();
    m_photoSprite = QFSprite::createWithTexture(photo, path);
    backdrop->getParent()->addChild(m_photoSprite, backdrop->getLocalZOrder() + 1);

    const Size window = visibleSize();
    m_photoSprite->setWorldPosition(window.center());
    // The larger ratio makes the photo cover the window without distortion. A 500 x 400 photo in a
    // 1000 x 600 window has the ratios 2 and 1.5; at 2 it becomes 1000 x 800 and overhangs by 100
    // above and below.
    m_photoSprite->setScale(std::max(window.width / photo->getSize().width, window.height / photo->getSize().height));
    announceChange();
}

void PhotoBackground::announceChange() {
    if (ParticleSystem* effect = HVUtils::playParticle("particles/bgchange.plist", &m_scene)) {
        effect->setLocalZOrder(kEffectZ);
    }
    m_onChanged();
}

}  // namespace glim
