/*
 * Sets up the welcome screen once the base class has loaded its layout. The play sprite goes
 * straight to the map through `Loading`, while the other buttons sit in one toolbar and share a
 * static click handler that tells them apart by tag. `MakerServices` decides whether two of those
 * buttons exist at all. The Huawei sign-in button is not a child of this scene, so entering and
 * leaving have to show and hide it.
 */
#include "game/map/P013.h"

#include "app/Common.h"
#include "app/Loading.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/QFButton.h"
#include "framework/widgets/TQToolbar.h"
#include "framework/widgets/WidgetTags.h"
#include "game/base/MakerServices.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

const PLoader kLoader = P013::registration();

enum ButtonTag { kInfoTag = 126, kParentsTag = 131, kPrivacyTag = 132 };

constexpr int kToolbarZ = 10;
constexpr float kMargin = 20;
constexpr float kPrivacyX = 200;
constexpr Vec2 kChannelButtonInset{90, 90};

// Measured to the button's bottom right corner. On a screen 1024 wide this gives (864, 20) when
// small and (909, 25) otherwise.
Vec2 musicButtonPosition() {
    const float right = visibleSize().width;
    return QFUtils::isSmallScreen() ? Vec2(right - 160, 20) : Vec2(right - 115, 25);
}

}  // namespace

bool P013::init() {
    if (!SceneOf::init()) return false;
    initPlayButton();
    logLine("welcome", "trace........");
    initToolbar();
    MakerServices::addChannelButton(*this, Vec2(visibleSize().width, visibleSize().height) - kChannelButtonInset, 1);
    return true;
}

void P013::initPlayButton() {
    QFSprite* play = sprite("play");
    play->noClickMoveEffect();
    play->setOnClick([](Node*, QFTouchEvent*) { Loading::gotoScene(GameNumber::P012Main); });
}

void P013::initToolbar() {
    TQToolbar* toolbar = TQToolbar::create(onToolbarClick);
    logLine("welcome", "trace........" + QFUtils::getPlatformStoreName());
    // `corner` is the anchor point, so the position fixes that corner of the button and the margin
    // holds whatever the picture's size.
    const auto add = [toolbar](std::string_view image, int tag, Vec2 corner, Vec2 position) {
        QFButton* button = toolbar->addButton(image, position.x, position.y, tag);
        button->setAnchorPoint(corner);
        return button;
    };

    if (!MakerServices::hidesParentsPage()) {
        add("button/forParents.png", kParentsTag, {0, 1}, {kMargin, visibleSize().height - kMargin});
    }
    if (!MakerServices::hidesInfoDialog()) {
        QFButton* info = add("button/uiButton014.png", kInfoTag, {0, 0}, {kMargin, kMargin});
        const Size size = info->getContentSize();
        // Doubles the touch width to the right only: a picture 60 wide takes touches from 0 to 120
        // in its own space.
        info->setCustomizeTouchRect({0, 0, 2 * size.width, size.height}, true);
    }
    add("button/privacypolicy.png", kPrivacyTag, {0, 0}, {kPrivacyX, kMargin});
    add("base/none.png", kMusicButtonTag, {1, 0}, musicButtonPosition());
    toolbar->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    addChild(toolbar, kToolbarZ);
}

void P013::onToolbarClick(Node* button, QFTouchEvent* /*event*/) {
    switch (button->getTag()) {
        case kInfoTag: showInfoDialog(); break;
        case kParentsTag:
            playSound("Common:button");
            MakerServices::showParentsPage();
            break;
        case kPrivacyTag: MakerServices::showPrivacyPolicy(); break;
        // Tags without a case, `kMusicButtonTag` among them, do nothing here.
        default: break;
    }
}

void P013::onEnterTransitionDidFinish() {
    Common::showHuaweiSignInButton();
    SceneOf::onEnterTransitionDidFinish();
}

void P013::onExit() {
    Common::hideHuaweiSignInButton();
    SceneOf::onExit();
}

}  // namespace glim
