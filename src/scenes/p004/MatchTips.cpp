/*
 * Shows the tips dialog, runs its demonstration after a pause and closes it again after a set
 * time. The button and the timer both go through the dialog's close, and the listener set in the
 * constructor then passes control on to onClosed.
 */
#include "scenes/p004/MatchTips.h"

#include "engine/actions/Actions.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kDialogZ = 1001;
constexpr float kDemonstrationDelay = 1.5f;
// Counted from the opening, like the delay above, so the demonstration has three seconds before
// the dialog closes itself.
constexpr float kOpenSeconds = 4.5f;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

MatchTips::MatchTips(PBase& scene, Callback onClosed)
    : m_scene(scene), m_tipsDialog(TQModalDialog::create(scene.layer("tips"), true)) {
    scene.layout()->addChild(m_tipsDialog, kDialogZ);
    scene.sprite("finger")->setVisible(false);
    scene.sprite("frameclose")->setOnClick([this](Node*, QFTouchEvent*) {
        playSound("Common:button");
        m_tipsDialog->close();
    });

    m_tipsDialog->setClickOutsideClose(false);
    // Captures the scene and the callback rather than this object. The wait is scheduled on the
    // scene, not on the dialog that is closing.
    m_tipsDialog->setOnDialogClose([&scene, onClosed = std::move(onClosed)](TQModalDialog*) {
        playSound("Common:close");
        scene.scheduleOnce("tips", kClosingSeconds, onClosed);
    });
}

void MatchTips::playTipAnimation() {
    playSound("Common:popup");
    m_tipsDialog->show(TQModalDialogAnimationType::EaseBack);
    // On the dialog, whose closing stops its actions.
    m_tipsDialog->runAction(after(kDemonstrationDelay, [this] { demonstrate(); }));
    m_tipsDialog->runAction(after(kOpenSeconds, [this] { m_tipsDialog->close(); }));
}

void MatchTips::demonstrate() {
    m_scene.sprite("finger")->setVisible(true);
    m_scene.layout()->playAnimation("eliminateAnimation", true, false);
    playSound("P004:007");
}

}  // namespace glim
