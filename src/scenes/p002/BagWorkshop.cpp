/*
 * Holds the effects and moves that the bag picker and the making steps share. Each function works
 * only on the scene or nodes it is given and keeps nothing between calls. Most start their effect
 * at once, but slideHome only builds an action, which the caller has to run.
 */
#include "scenes/p002/BagWorkshop.h"

#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"

namespace glim {

void sparkleAt(PBase& scene, Vec2 worldPoint, const std::string& effect) {
    if (ParticleSystem* burst = playEffectAt(effect, scene.layout(), worldPoint)) bringToFront(burst, scene.layout());
    playSound("Common:010");
}

void cheerForBag(PBase& scene) {
    HVUtils::playParticle("particles/yellowstar002.plist", scene.layer("bag"));
    playSound("P002:019");
}

// The target is read while the action is being built, so the piece needs its saved position before
// this call.
Action* slideHome(const QFBase& piece, const char* sound) {
    return sequence(soundAction(sound), ease(Ease::BackOut, moveTo(0.5, piece.getSavedPosition())));
}

void parkOnTheRight(Node& piece) {
    constexpr float kMargin = 100;
    piece.setWorldPosition({visibleSize().width + piece.getContentSize().width + kMargin, piece.getWorldPosition().y});
}

void showDragHint(PBase& scene, const Node& from, const Node& to, float seconds) {
    Node* host = scene.layout();
    QFSprite* hand =
        HVTipHelper::playFingerDragTip(host, positionIn(host, &from), positionIn(host, &to), 0, 1, {}, seconds);
    if (hand) hand->setRotation(0);
}

}  // namespace glim
