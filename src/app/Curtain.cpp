/*
 * Slides a cloth down over the window and up again, calling back at the end of each slide. The
 * cloth is the loading layout, or an empty node when that cannot be created, so the callbacks come
 * after the same half second either way.
 */
#include "app/Curtain.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "scenefile/QFLayerJson.h"

namespace glim {
namespace {

constexpr const char* kLayoutFile = "game/json/loading.json";
constexpr double kSlideSeconds = 0.5;
constexpr float kAppIconMargin = 20;

}  // namespace

Curtain::Curtain(bool showsAppIcon) {
    catchTouchesEverywhere();

    m_layout = QFLayerJson::create(kLayoutFile);
    m_cloth = m_layout ? m_layout : Node::create();
    m_cloth->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the bottom centre, y equal to the window's height keeps the cloth just
    // out of sight, and y = 0 brings its lower edge down to that of the window.
    m_cloth->setAnchorPoint({0.5f, 0});
    m_cloth->setPosition({visibleSize().width / 2, visibleSize().height});
    addChild(m_cloth);
    if (m_layout) dress(showsAppIcon);
}

void Curtain::dress(bool showsAppIcon) {
    m_layout->playAnimation("aniLoading", false, true);
    if (Node* icon = m_layout->findSub("appIcon")) {
        // The icon's place is set in its parent's coordinates, so the window's right edge, less
        // the margin, has to be converted first. Only x is used from the result.
        const Vec2 corner = icon->getParent()->convertToNodeSpace({visibleSize().width - kAppIconMargin, 0});
        icon->setPosition({corner.x, kAppIconMargin});
        icon->setVisible(showsAppIcon);
    }
}

void Curtain::lower(Callback onDown) {
    Action* fall = ease(Ease::BackOut, moveTo(kSlideSeconds, {m_cloth->getPositionX(), 0}));
    m_cloth->runAction(sequence(fall, call(std::move(onDown))));
}

void Curtain::raise(Callback onUp) {
    // Their sparks would stay behind in the air.
    for (const char* name : {"Particle", "Particle_0"}) {
        if (Node* sparks = m_layout ? m_layout->findSub(name) : nullptr) sparks->setVisible(false);
    }
    Action* rise = ease(Ease::SineOut, moveTo(kSlideSeconds, {m_cloth->getPositionX(), visibleSize().height}));
    m_cloth->runAction(sequence(rise, call(std::move(onUp))));
}

}  // namespace glim
