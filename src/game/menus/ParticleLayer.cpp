/*
 * Ties four buttons to four groups of particle systems in a layout, and counts how many different
 * ones have been tried. Setting up switches every group off and puts the buttons above the screen;
 * show then brings them to their saved positions. A tap turns the button's selected state over,
 * passes it on to the group and last tells the listener. Spreading the buttons changes their saved
 * positions, so it also decides where a later show lands them.
 */
#include "game/menus/ParticleLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr float kEntryDelay = 0.5f;
constexpr float kEntrySeconds = 0.5f;
constexpr float kSpreadSeconds = 0.3f;

}  // namespace

bool ParticleLayer::init(GameNumber /*scene*/) {
    QFLayerJson* layout = createCenteredLayout("game/json/bg_particle.json");
    if (!layout || !QFLayer::init()) return false;
    addChild(layout);

    for (int number = 1; number <= kEffects; ++number) {
        QFSprite* button = layout->getSubSprite(fmt::format("particle_{}", number));
        Node* effects = layout->getSubNode(fmt::format("particle_layer_{}", number));
        if (!button || !effects) return false;
        m_toggles[number - 1] = {button, effects};
        setParticle(number, false, true);

        button->setUserTag(number);
        // The entry turns the button by -360, so it starts at 360 to arrive upright.
        button->setRotation(360);
        button->setSelectedSpriteSuffix("_", "s");
        button->noClickMoveEffect();
        button->setOnClick([this, number](Node*, QFTouchEvent*) { clickedIcon(number); });
        HVActionHelper::playBreathAction(button);
        HVUtils::setNodeOutScreen(button, Side::Top);
    }
    return true;
}

void ParticleLayer::show() {
    for (const Toggle& toggle : m_toggles) {
        QFSprite* button = toggle.button;
        button->runAction(sequence(
            delay(kEntryDelay), spawn(moveTo(kEntrySeconds, button->getSavedPosition()), rotateBy(kEntrySeconds, -360)),
            call([button] { button->setRotation(0); })));
    }
}

void ParticleLayer::resetParticleButtonsPosition(bool animated, float left, float right) {
    // From 100 to 900 with buttons 100 wide, the gap is (800 - 400) / 5 = 80 and the centres lie
    // at 230, 410, 590 and 770. The first button's width stands for all; too narrow a span makes
    // the gap negative and the buttons overlap.
    const float gap = (right - left - kEffects * m_toggles[0].button->getContentScaleSize().width) / (kEffects + 1);
    float edge = left + gap;
    for (const Toggle& toggle : m_toggles) {
        QFSprite* button = toggle.button;
        const float width = button->getContentScaleSize().width;
        const float x = button->getParent()->convertToNodeSpace({edge + width / 2, 0}).x;
        edge += width + gap;

        button->setSavedPosition({x, button->getSavedPosition().y});
        if (animated) {
            // The present height is kept, since the button may still be waiting above the screen.
            button->runAction(moveTo(kSpreadSeconds, {x, button->getPositionY()}));
        } else {
            button->setPositionX(x);
        }
    }
}

void ParticleLayer::setParticleButtonsVisible(bool visible) {
    for (const Toggle& toggle : m_toggles) toggle.button->setVisible(visible);
}

int ParticleLayer::clickedCountOfDifferentParticles() const {
    // The mark stays once it is set, so tapping one button three times counts once.
    return static_cast<int>(std::ranges::count_if(m_toggles, &Toggle::used));
}

void ParticleLayer::clickedIcon(int number) {
    if (!QFUtils::canClick("show_particle", 500)) return;
    playSound("Common:018");
    Toggle& toggle = m_toggles[number - 1];
    const bool on = !toggle.button->isSelected();
    toggle.used = true;
    toggle.button->setIsSelected(on);
    setParticle(number, on, false);
    notify(onParticleClicked);
}

void ParticleLayer::setParticle(int number, bool on, bool hideWhenOff) {
    if (number < 1 || number > kEffects) return;
    Node* effects = m_toggles[number - 1].effects;
    for (Node* child : effects->getChildren()) {
        auto* system = dynamic_cast<ParticleSystem*>(child);
        if (system) on ? system->resetSystem() : system->stopSystem();
    }
    if (on) playSound("Common:015");
    // A stopped system lets its living particles finish, so the group stays visible unless hiding
    // is asked for.
    if (on || hideWhenOff) effects->setVisible(on);
}

}  // namespace glim
