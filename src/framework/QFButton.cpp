/*
 * Animates a button at rest and under the finger, plays its click sound and manages its title
 * label. Touch events drive it: with Squash, a touch squashes the button, a move checks whether
 * the finger is still on it, and the end springs it back; with Bounce, the click itself starts the
 * animation. Action tags let one animation find or stop another. Scale targets are multiples of
 * the saved scale, which must therefore be saved before one plays.
 */
#include "framework/QFButton.h"

#include <span>

#include "bridge/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Service.h"
#include "engine/text/Label.h"

namespace glim {
namespace {

enum ActionTag { kBounceTag = 6387, kIdleTag, kJumpTag, kSquashTag, kSpringTag };

/// One step of an animation, to a multiple of the saved scale.
struct Beat {
    double seconds;
    float x;
    // Left out, the height follows the width: {0.1, 1.2f} at a saved scale of 2 takes both to 2.4
    // in a tenth of a second.
    float y = x;
};

// Six beats, 0.6 seconds in all, with peaks that fade from 1.2 to 1.1; the last beat lands on the
// saved scale.
constexpr Beat kBounce[] = {{0.1, 1.2f}, {0.1, 1}, {0.1, 1.15f}, {0.1, 1}, {0.1, 1.1f}, {0.1, 1}};
// Ends wide and flat, not at rest: the button holds this shape until springBack or slideOff.
constexpr Beat kSquash[] = {{0.1, 1.1f, 0.8f}};
constexpr Beat kSpringBack[] = {{0.07, 1.2f}, {0.1, 1}, {0.08, 1.1f}, {0.1, 1}, {0.09, 1.05f}, {0.1, 1}};
constexpr Beat kSlideOff[] = {{0.1, 1.2f}, {0.1, 1}, {0.1, 1.12f}, {0.1, 1}, {0.1, 1.05f}, {0.1, 1}};
constexpr Beat kBreathe[] = {{1, 0.8f}, {1, 1}};
constexpr Beat kWobble[] = {{1, 0.95f, 1}, {1, 1, 0.95f}};
constexpr double kIdleBouncePause = 5;

constexpr Vec2 kHop{0, 5};
constexpr double kHopSeconds = 0.3;
constexpr unsigned kHopsInARow = 3;
constexpr double kJumpPause = 3;

constexpr int kTitleZ = 1;

Action* play(std::span<const Beat> beats, float scale) {
    std::vector<Action*> steps;
    for (const Beat& beat : beats) steps.push_back(scaleTo(beat.seconds, beat.x * scale, beat.y * scale));
    return sequence(steps);
}

Action* idleRound(QFButton::NormalAniType type, float scale) {
    switch (type) {
        case QFButton::NormalAniType::Bounce: return sequence(delay(kIdleBouncePause), play(kBounce, scale));
        case QFButton::NormalAniType::Breathe: return play(kBreathe, scale);
        case QFButton::NormalAniType::Squash: return play(kWobble, scale);
        default: return nullptr;
    }
}

}  // namespace

// Copies the defaults, so later changes to them leave this button alone.
QFButton::QFButton() : m_style(service<Style>()) {
    keepContentSize(true);
}

QFButton* QFButton::create(std::string_view file) {
    QFButton* button = create();
    button->initWithFile(file);
    return button;
}

void QFButton::setDefaultClickAniType(ClickAniType type) {
    service<Style>().clickAniType = type;
}

void QFButton::setDefaultNormalAniType(NormalAniType type) {
    service<Style>().normalAniType = type;
}

void QFButton::setDefaultClickSoundName(std::string_view key) {
    service<Style>().clickSoundName = key;
}

QFButton* QFButton::setClickAniType(ClickAniType type) {
    m_style.clickAniType = type;
    // Only a node that can be dragged hears the finger slide off it.
    if (squashes() && isRunning()) setMoveAble(true);
    return this;
}

QFButton* QFButton::setNormalAniType(NormalAniType type) {
    m_style.normalAniType = type;
    if (isRunning()) playNormalAni();
    return this;
}

void QFButton::onEnterTransitionDidFinish() {
    QFSpriteImageView::onEnterTransitionDidFinish();
    // Must come before playNormalAni, which multiplies this scale.
    saveCurrentScale();
    playNormalAni();
    if (squashes()) setMoveAble(true);
}

// Animations

void QFButton::playNormalAni() {
    stopActionByTag(kIdleTag);
    runAction(repeatForever(idleRound(m_style.normalAniType, getSavedScale())), kIdleTag);
}

void QFButton::playJumpAni() {
    stopActionByTag(kIdleTag);
    // Goes to 5, 0, -5 and back to 0, so no drift builds up. A hop takes 4 times 0.3 = 1.2
    // seconds, and a round of three with its pause 6.6.
    Action* hop = sequence(moveBy(kHopSeconds, kHop), moveBy(kHopSeconds, -kHop), moveBy(kHopSeconds, -kHop),
                           moveBy(kHopSeconds, kHop));
    runAction(repeatForever(sequence(repeat(hop, kHopsInARow), delay(kJumpPause))), kJumpTag);
}

bool QFButton::playClickAniScale() {
    if (getActionByTag(kBounceTag)) return false;
    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    // The closing call brings back the resting animation stopped above; a stopped jump does not
    // return by itself.
    runAction(sequence(play(kBounce, getSavedScale()), call([this] { playNormalAni(); })), kBounceTag);
    return true;
}

void QFButton::squash() {
    m_pressed = true;
    stopActionByTag(kIdleTag);
    stopActionByTag(kSpringTag);
    runAction(play(kSquash, getSavedScale()), kSquashTag);
}

void QFButton::springBack() {
    stopActionByTag(kSpringTag);
    runAction(sequence(play(kSpringBack, getSavedScale()), call([this] { playNormalAni(); })), kSpringTag);
}

void QFButton::slideOff() {
    // Cleared so that lifting the finger outside plays no second spring, and sliding back in
    // squashes again.
    m_pressed = false;
    stopActionByTag(kSpringTag);
    runAction(play(kSlideOff, getSavedScale()), kSpringTag);
}

// Touches

void QFButton::doEventClick(Node* node, QFTouchEvent* event) {
    // A refused bounce drops the whole click: there is no sound, and the base's click handling is
    // not reached.
    if (m_style.clickAniType == ClickAniType::Bounce && !playClickAniScale()) return;
    if (!m_style.clickSoundName.empty()) QFUtils::playEffect(m_style.clickSoundName);
    QFBase::doEventClick(node, event);
}

bool QFButton::doEventTouchAble(Node* node, QFTouchEvent* event) {
    // The squash shows before the base is asked whether it accepts the touch, so a refusal has to
    // undo it.
    if (squashes()) squash();
    const bool accepted = QFBase::doEventTouchAble(node, event);
    if (squashes() && !accepted) springBack();
    return accepted;
}

bool QFButton::doEventWillMoveTo(Node* node, QFTouchEvent* event) {
    if (!squashes()) return QFBase::doEventWillMoveTo(node, event);
    const bool inside = containsTouchLocation(*event->touch);
    if (inside && !m_pressed) squash();
    if (!inside && m_pressed) slideOff();
    QFBase::doEventWillMoveTo(node, event);
    // The base hears of the move, but its answer is dropped: a squashing button uses dragging only
    // to track the finger and stays put.
    return false;
}

void QFButton::doEventTouchEnded(Node* node, QFTouchEvent* event) {
    if (squashes() && m_pressed) springBack();
    QFBase::doEventTouchEnded(node, event);
}

// The title

Label* QFButton::getTitleControl() const {
    return m_titleControl;
}

void QFButton::adoptTitle(Label* label, Color3 textColor) {
    if (!label) return;
    m_titleControl = label;
    label->setTextColor(withAlpha(textColor));
    label->setPosition(getContentSize().center());
    getProtectedNode()->addChild(label, kTitleZ);
}

Label& QFButton::checkLabelControl() {
    if (!m_titleControl) {
        // Lets font, size or colour be set before there is a text; the label stays hidden until
        // setTitle gets one.
        adoptTitle(Label::create(), kWhite);
        m_titleControl->setVisible(false);
    }
    return *m_titleControl;
}

void QFButton::setTitle(std::string_view text) {
    checkLabelControl().setString(text);
    m_titleControl->setVisible(!text.empty());
}

void QFButton::setTitle(std::string_view text, std::string_view fontFile, float fontSize, Color3 color) {
    // The hidden label from checkLabelControl counts as a title too, so after a font or colour
    // setter this does nothing.
    if (!m_titleControl) adoptTitle(Label::createWithTTF(text, fontFile, fontSize), color);
}

void QFButton::setTitleSystemFont(std::string_view text, std::string_view /*fontName*/, float fontSize, Color3 color) {
    if (!m_titleControl) adoptTitle(Label::createWithSystemFont(text, fontSize), color);
}

void QFButton::setTitleFont(std::string_view fontFile) {
    checkLabelControl().setFontFile(fontFile);
}

void QFButton::setTitleFontSize(float size) {
    checkLabelControl().setFontSize(size);
}

void QFButton::setTitleColor(Color3 color) {
    checkLabelControl().setColor(color);
}

}  // namespace glim
