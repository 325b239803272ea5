/*
 * Gathers small helpers that scenes share for sounds, coordinates, effects, reminders and layouts.
 * The coordinate helpers go through world space, so they work for nodes with different parents. A
 * null space stands for the world itself.
 */
#include "game/play/Staging.h"

#include <algorithm>

#include "app/Common.h"
#include "app/HVUtils.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFButton.h"

namespace glim {

void playSound(const std::string& id) {
    Common::sound().play(id);
}

void playSoundAfter(float delay, const std::string& id) {
    Common::sound().play(id, 0, delay, false);
}

// Differs from playSoundAfter only in the last argument, which makes it repeat; stopSound with the
// same id ends it.
void loopSound(const std::string& id, float delay) {
    Common::sound().play(id, 0, delay, true);
}

void stopSound(const std::string& id) {
    Common::sound().stop(id);
}

float worldDistance(const Node* a, const Node* b) {
    return a->getWorldPosition().distance(b->getWorldPosition());
}

// The value to give to the mover's setPosition or moveTo so that it lands on the target.
Vec2 positionFor(const Node* mover, const Node* target) {
    return positionIn(mover->getParent(), target);
}

Vec2 positionIn(const Node* space, const Node* node) {
    return space ? space->convertToNodeSpace(node->getWorldPosition()) : node->getWorldPosition();
}

// The fraction is of the unscaled content size: on a node of 200 by 100, {0.5, 1} is the local
// point {100, 100}. The conversion then applies the node's scale and place.
Vec2 worldPointOf(const Node* node, Vec2 fraction) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width * fraction.x, size.height * fraction.y});
}

Vec2 fingerIn(const Node* space, const QFTouchEvent* event) {
    return space ? space->convertToNodeSpace(event->touch->location) : event->touch->location;
}

void bringToFront(Node* node, const Node* among) {
    // Takes the last child as the topmost, so the children must be in z order: after a last z of 7
    // the node gets 8. With no children its z stays as it is.
    if (among->getChildrenCount() > 0) node->setLocalZOrder(among->getChildren().back()->getLocalZOrder() + 1);
}

ParticleSystem* playEffectAt(const std::string& file, Node* parent, Vec2 worldPoint) {
    ParticleSystem* effect = HVUtils::playParticle(file, parent);
    // The effect may be null, and is then handed on as null.
    if (effect) effect->setWorldPosition(worldPoint);
    return effect;
}

ParticleSystem* playEffectBeside(const std::string& file, const Node* node) {
    return playEffectAt(file, node->getParent(), node->getWorldPosition());
}

void remind(Node* node, int tag, float interval, Callback reminder) {
    // The first reminder comes after a full interval: with 8 seconds, at 8, 16 and so on. It runs
    // as an action of the node, so stopping the node's actions ends it.
    restart(node, tag, repeatForever(after(interval, std::move(reminder))));
}

void remindByVoice(Node* node, int tag, std::string voice, float interval) {
    // The voice is moved into the callback, which outlives this call.
    remind(node, tag, interval, [voice = std::move(voice)] { HVUtils::playVoice(voice); });
}

QFLayerJson* createLayout(std::string_view file, std::initializer_list<std::string_view> required) {
    QFLayerJson* layout = QFLayerJson::create(file);
    const auto isThere = [layout](std::string_view name) { return layout->getSubNode(name) != nullptr; };
    // The null test must come first, as isThere uses the layout. A caller that gets a layout can
    // use the required nodes without testing them.
    return layout && std::ranges::all_of(required, isThere) ? layout : nullptr;
}

QFLayerJson* createCenteredLayout(std::string_view file, std::initializer_list<std::string_view> required) {
    QFLayerJson* layout = createLayout(file, required);
    if (!layout) return nullptr;
    // While the anchor is ignored, setPosition places the lower left corner, and the layout would
    // start at the middle of the window.
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(kAnchorCenter);
    layout->setPosition(visibleSize().center());
    return layout;
}

QFButton* createLivelyButton(std::string_view image, TouchCallback onClick) {
    QFButton* button = QFButton::create(image);
    button->setClickAniType(QFButton::ClickAniType::Bounce);
    button->setNormalAniType(QFButton::NormalAniType::Squash);
    button->setOnClick(std::move(onClick));
    return button;
}

}  // namespace glim
