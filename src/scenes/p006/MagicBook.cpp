/*
 * Slides the book into the scene, shows the crystal's picture on its page, gives that picture away
 * and takes the book off again. The calls come in the order open(), releasePicture(), close(): the
 * first lets the slide end before unfold() plays the opening, and the last chains its steps on the
 * book's layer. The nodes come from the scene's layout, and the picture is the one that leaves the
 * book for good.
 */
#include "scenes/p006/MagicBook.h"

#include <utility>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kBookZ = 1001;
constexpr int kPictureZ = kBookZ + 10;
constexpr float kAdmireSeconds = 1.5f;
constexpr float kClearSeconds = 0.15f;
constexpr float kBeyondTheEdge = 200;

}  // namespace

MagicBook::MagicBook(PlayScene& scene)
    : m_scene(scene),
      m_layer(scene.layer("book_layer")),
      m_book(scene.skeleton("book_skeleton")),
      m_shade(scene.layer("book_gray")),
      m_picture(scene.sprite("book_deco")) {
    HVUtils::reorderNodeToOtherParent(m_layer, &scene, kBookZ);
    // Saved while the layer still stands in its place, since open() slides it to this position.
    m_layer->saveCurrentProperties();
    m_layer->setVisible(false);
    m_shade->setOpacity(0);
    m_shade->setVisible(false);
}

void MagicBook::open(const std::string& image, Callback onOpen) {
    m_picture->loadSpriteTexture(image);
    m_picture->setOpacity(0);
    HVActionHelper::playEaseMoveInScreenAction(
        m_layer, Side::Right, m_layer->getSavedPosition(), 0, [this, onOpen = std::move(onOpen)] { unfold(onOpen); },
        true);
}

// The shade and the opening start together, but the picture waits for the whole of aniOpen, so
// onOpen comes 0.2 seconds after that animation.
void MagicBook::unfold(Callback onOpen) {
    m_shade->runAction(sequence(show(), fadeIn(0.3)));
    m_book->playAnimation("aniOpen", false);
    playSound("P006:011");
    m_picture->runAction(
        sequence(delay(m_book->getAnimationDuration("aniOpen")), fadeIn(0.2), call(std::move(onOpen))));
}

Node* MagicBook::releasePicture(const std::string& image) {
    m_picture->loadSpriteTexture(image);
    HVUtils::reorderNodeToOtherParent(m_picture, &m_scene, kPictureZ);
    if (Node* burst = playEffectBeside("particles/change05.plist", m_layer)) burst->setLocalZOrder(kPictureZ + 1);
    playSound("P006:021");
    // The member becomes null because the picture now belongs to the scene; open() and unfold()
    // use it unchecked, so neither may follow.
    return std::exchange(m_picture, nullptr);
}

// onShut runs 1.65 seconds after the call (1.5 + 0.15), just before aniClose starts; the move off
// the screen waits for that animation and 0.2 seconds more.
void MagicBook::close(std::function<void(float)> clearPage, Callback onShut) {
    m_layer->setEnabled(false);
    m_shade->runAction(sequence(fadeOut(0.2), hide()));
    const Vec2 away{visibleSize().width + kBeyondTheEdge, m_layer->getPositionY()};
    m_layer->runAction(sequence(after(kAdmireSeconds, [clear = std::move(clearPage)] { clear(kClearSeconds); }),
                                after(kClearSeconds, std::move(onShut)), call([this] { shut(); }),
                                delay(m_book->getAnimationDuration("aniClose") + 0.2),
                                ease(Ease::BackIn, moveTo(0.5, away)), hide()));
}

void MagicBook::shut() {
    playSound("P006:010");
    m_book->playAnimation("aniClose", false);
}

}  // namespace glim
