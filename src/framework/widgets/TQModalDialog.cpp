/*
 * Shows a content node above a mask that fades in, and closes it again by touch, back key or call.
 * The content's enabled state tells whether the dialog is open: show() restores it, and close()
 * clears it and does nothing if it is already clear. Closing runs on timers: the content animates
 * out, then the dialog hides, and last it may remove itself. The dialog's own actions hold the
 * hiding and removal, while the mask and the content run their fades and scaling on themselves.
 */
#include "framework/widgets/TQModalDialog.h"

#include "bridge/Nodes.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/widgets/TQToolbar.h"

namespace glim {
namespace {

constexpr int kBackKeyZ = -1;
constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;

constexpr float kSmallScale = 0.5f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr double kEaseSeconds = 0.5;
// Hiding must wait for the longest closing animation, which takes 0.5 seconds, and removal must
// wait for the hiding.
constexpr double kHideAfterSeconds = 0.6;
constexpr float kRemoveAfterSeconds = 0.7f;

// For a scale of 1 the content goes from 0.5, set by doShowAnimation(), to 1.2, then 0.8, then 1,
// in 0.4 seconds.
Action* popIn(float scale) {
    return sequence(scaleTo(0.2, 1.2f * scale), scaleTo(0.1, 0.8f * scale), scaleTo(0.1, scale));
}

Action* popOut(float scale) {
    return sequence(scaleTo(0.2, 1.3f * scale), scaleTo(0.2, 0.1f * scale));
}

bool isAnimated(TQModalDialogAnimationType type) {
    return type == TQModalDialogAnimationType::Pop || type == TQModalDialogAnimationType::EaseBack;
}

}  // namespace

TQModalDialog* TQModalDialog::create(QFBase* content, bool removeAfterClose) {
    return content ? make<TQModalDialog>(*content, removeAfterClose) : nullptr;
}

TQModalDialog::TQModalDialog(QFBase& content, bool removeAfterClose)
    : m_content(content),
      m_contentNode(content.nodeInstance()),
      m_maskLayer(ColorLayer::create(kTransparent)),
      m_removeAfterClose(removeAfterClose) {
    setVisible(false);
    catchTouchesEverywhere();
    addChild(m_maskLayer, kMaskZ);
    setKeyEscapeClose(true);

    content.saveCurrentScale();
    content.saveCurrentPosition();
    content.saveCurrentRotation();
    // The state is saved before the content is disabled below, so that show() can bring it back.
    // Until then close() does nothing.
    content.saveCurrentEnabled(true);
    // The content takes and swallows its own touches, so that a tap on it does not count as one
    // outside.
    content.setClickAble(true);
    content.noClickMoveEffect();
    content.setTouchSwallowsTouches(true);
    content.setEnabled(false, true);
    addChild(m_contentNode, kContentZ);
}

// A tap outside does the same as the back key.
void TQModalDialog::setClickOutsideClose(bool on) {
    setOnClick(on ? TouchCallback([this](Node*, QFTouchEvent*) { invokeOrClose(); }) : nullptr);
}

void TQModalDialog::setKeyEscapeClose(bool on) {
    if (on && !m_backKeyBar) {
        m_backKeyBar = TQToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(m_backKeyBar, kBackKeyZ);
    } else if (!on) {
        // Clearing the member lets a later call with true build a new bar.
        removeChild(std::exchange(m_backKeyBar, nullptr));
    }
}

// Touches beside the content take the usual way through the tracker. A touch on closing content is
// claimed without the tracker, so it brings no click.
bool TQModalDialog::touchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    if (!m_content.containsTouchLocation(touch)) return QFLayer::touchBegan(touch);
    // Closing content takes no touches, and the second half of a double tap must not reach the scene under it.
    return takesTouches() && !m_content.isEnabled();
}

// Showing

void TQModalDialog::show(TQModalDialogAnimationType type) {
    // A closing dialog is still visible for 0.6 seconds, so a show() at 0.3 is ignored. One at
    // 0.65 works, and stops the removal due at 0.7.
    if (isVisible()) return;
    // A removal may still be pending from the last close.
    stopAllActions();
    m_animationType = type;
    m_shown = false;
    // The animation shows the content as its first step, after the starting scale is set.
    m_contentNode->setVisible(false);
    m_content.restoreSavedEnabled(true);
    setVisible(true);
    fitMaskToWindow();
    fadeMaskTo(m_maskOpacity);
    doShowAnimation(type);
}

// The mask is a child of the dialog, so the window is converted into the dialog's space to be
// covered wherever the dialog stands.
void TQModalDialog::fitMaskToWindow() {
    const Rect window = getWorldToNodeTransform().apply(visibleRect());
    m_maskLayer->setContentSize(window.size());
    m_maskLayer->setPosition(window.origin());
}

void TQModalDialog::fadeMaskTo(std::uint8_t opacity) {
    // A fade still running from the last show or close would pull against the new one.
    m_maskLayer->stopAllActions();
    m_maskLayer->runAction(fadeTo(m_maskDuration, opacity));
}

void TQModalDialog::doShowAnimation(TQModalDialogAnimationType type) {
    const float scale = m_content.getSavedScale();
    m_contentNode->stopAllActions();
    // A saved scale of 0.8 starts at 0.4. The actions are stopped first, since one left from
    // closing would go on changing the scale.
    m_contentNode->setScale(kSmallScale * scale);
    if (!isAnimated(type)) return;
    m_content.runActionFadeInSavedOpacity(kFadeInSeconds);
    Action* grow =
        type == TQModalDialogAnimationType::Pop ? popIn(scale) : ease(Ease::BackOut, scaleTo(kEaseSeconds, scale));
    // The dialog may be gone when the animation ends, so the call holds it weakly.
    m_contentNode->runAction(sequence(glim::show(), grow, call([dialog = Weak(this)] {
                                          if (dialog) dialog->onDialogShown();
                                      })));
}

void TQModalDialog::onDialogShown() {
    m_shown = true;
    notify(m_onDialogShown, this);
}

// Closing

void TQModalDialog::close(TQModalDialogAnimationType type) {
    if (!m_content.isEnabled()) return;
    m_content.setEnabled(false, true);
    // Must come before doCloseHide(), which starts the dialog's own hiding and removal; stopping
    // later would cancel them.
    stopAllActions();
    fadeMaskTo(0);
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == TQModalDialogAnimationType::SameAsShown ? m_animationType : type);
}

void TQModalDialog::doEventClosed() {
    notify(m_onDialogClose, this);
}

void TQModalDialog::doCloseHide() {
    runAction(sequence(delay(kHideAfterSeconds), hide()));
    if (m_removeAfterClose) runActionDelayRemoveSelf(kRemoveAfterSeconds);
}

void TQModalDialog::doCloseAnimation(TQModalDialogAnimationType type) {
    // Closing during the opening animation also drops its last step, so onDialogShown() is not
    // called for that opening.
    m_contentNode->stopAllActions();
    if (type == TQModalDialogAnimationType::Pop) {
        m_content.runActionFadeOut(kFadeOutSeconds, 0.2f, false);
        m_contentNode->runAction(sequence(popOut(m_content.getSavedScale()), hide()));
    } else if (type == TQModalDialogAnimationType::EaseBack) {
        m_content.runActionFadeOut(kFadeOutSeconds, 0.3f, false);
        m_contentNode->runAction(
            sequence(spawn(fadeOut(kEaseSeconds), ease(Ease::BackIn, scaleTo(kEaseSeconds, kSmallScale))), hide()));
    }
}

QFBase* TQModalDialog::findCloseButton() const {
    QFBase* back = convertToQFBase(QFUtils::findChildByTag(m_contentNode, kBackButtonTag));
    return back ? back : convertToQFBase(QFUtils::findChildByTag(m_contentNode, kCloseButtonTag));
}

// A back or close button with a click callback decides what happens, and closing is then up to
// that callback. It gets a null event, as no finger is involved. While the button is disabled or
// hidden, nothing happens at all.
void TQModalDialog::invokeOrClose() {
    const QFBase* button = findCloseButton();
    if (!button || !button->getOnClick()) {
        close();
    } else if (button->isEnabled() && button->nodeInstance()->isShown()) {
        notify(button->getOnClick(), button->nodeInstance(), nullptr);
    }
}

}  // namespace glim
