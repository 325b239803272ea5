/*
 * Builds toolbar buttons, routes their clicks through one virtual handler and answers the back and
 * menu keys. A listener registered in the constructor acts on a key only while the bar is shown.
 * The back key clicks a button by calling the same handler with a null event, so it also goes
 * through a subclass's override.
 */
#include "framework/widgets/TQToolbar.h"

#include "bridge/JavaCalls.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Sound.h"
#include "bridge/Time.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"

namespace glim {
namespace {

constexpr std::string_view kDefaultMusicOnFile = "button/music_def_on.png";
constexpr std::string_view kDefaultMusicOffFile = "button/music_def_off.png";
constexpr int64_t kKeyRestMs = 800;

/// What all bars share.
struct BackKeySwitch {
    bool on = true;
};

/// One rest for all bars, so that only the first to ask acts on a press.
bool takePress(Key key) {
    // The two keys have separate names, so a back press does not hold up the menu key.
    return QFUtils::canClick(key == Key::Back ? "key:back" : "key:menu", kKeyRestMs);
}

}  // namespace

TQToolbar::TQToolbar(TouchCallback onButtonClick) : m_onButtonClick(std::move(onButtonClick)) {
    service<Input>().addKeyListener(*this)->onReleased = [this](Key key) {
        if (!isShown()) return;
        if (key == Key::Back) onBackKey();
        if (key == Key::Menu && takePress(key)) QFUtils::callaction_void(JavaAction::kAskToQuit);
    };
}

TQToolbar* TQToolbar::create(TouchCallback onButtonClick) {
    return make<TQToolbar>(std::move(onButtonClick));
}

TQToolbar* TQToolbar::createBackKey(Callback onBackKey) {
    TQToolbar* bar = create({});
    bar->setOnBackKey(std::move(onBackKey));
    return bar;
}

void TQToolbar::setBackKeyEnabled(bool enabled) {
    // Stops the back key alone; the menu key does not ask this switch.
    service<BackKeySwitch>().on = enabled;
}

void TQToolbar::onEnter() {
    QFLayer::onEnter();
    // The mute switch may have changed while this bar was off the stage.
    musicButtonStatus();
}

QFButton* TQToolbar::addButton(std::string_view file, float x, float y, int tag, float scale,
                               std::string_view separator, std::string_view suffix, int zOrder, int touchPriority) {
    QFButton* button = QFButton::create(file);
    button->setPosition({x, y});
    button->setScale(scale);
    button->setSelectedSpriteSuffix(separator, suffix);
    button->setTouchPriority(touchPriority);
    button->setOnClick([bar = Weak(this)](Node* node, QFTouchEvent* event) {
        if (bar) bar->onMenuButtonClick(node, event);
    });
    addChild(button, zOrder, tag);
    return button;
}

QFButton* TQToolbar::getButtonByTag(int tag) const {
    return dynamic_cast<QFButton*>(getChildByTag(tag));
}

void TQToolbar::onMenuButtonClick(Node* node, QFTouchEvent* event) {
    if (node->getTag() == kMusicButtonTag) {
        // The music's switch decides for both, so settings that differ end up equal: music on with
        // effects muted becomes both muted.
        const bool mute = !QFUtils::getIsBGMusicMute();
        QFUtils::setIsBGMusicMute(mute);
        QFUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    notify(m_onButtonClick, node, event);
}

void TQToolbar::setMusicButtonFile(std::string_view onFile, std::string_view offFile) {
    m_musicOnFile = onFile;
    m_musicOffFile = offFile;
}

void TQToolbar::musicButtonStatus() {
    QFButton* button = getButtonByTag(kMusicButtonTag);
    if (!button) return;
    const bool mute = QFUtils::getIsBGMusicMute();
    const std::string_view own = mute ? m_musicOffFile : m_musicOnFile;
    const std::string_view fallback = mute ? kDefaultMusicOffFile : kDefaultMusicOnFile;
    button->loadSpriteTexture(own.empty() ? fallback : own);
}

QFButton* TQToolbar::findBackButton() const {
    // The first tag that has a button wins, even when that button is hidden or disabled; the later
    // tags are not tried.
    for (const int tag : {kBackButtonTag, kSecondBackButtonTag, kCloseButtonTag}) {
        if (QFButton* button = getButtonByTag(tag)) return button;
    }
    return nullptr;
}

void TQToolbar::onBackKey() {
    QFButton* button = findBackButton();
    // The press is claimed last, so a bar with nothing to do leaves it to the others.
    if (!service<BackKeySwitch>().on || !(button || m_onBackKey) || !takePress(Key::Back)) return;
    // A button that cannot be clicked does not keep `m_onBackKey` from running.
    if (button && button->isEnabled() && (m_invisibleBackKey || button->isShown())) onMenuButtonClick(button, nullptr);
    notify(m_onBackKey);
}

}  // namespace glim
