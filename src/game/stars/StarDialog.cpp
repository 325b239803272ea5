/*
 * Times a whole celebration from a single call: show sets the end callback going on the scene, the
 * pops on the stars and the opening on the dialog, and each waits for its own moment. No step
 * triggers the next, so the delays must be kept in tune with one another.
 */
#include "game/stars/StarDialog.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/play/Staging.h"

namespace glim::StarDialog {
namespace {

constexpr int kDialogZ = 8000;
constexpr int kStarZ = 1000;
constexpr float kSecondsPerStar = 0.7f;
constexpr float kPopSeconds = 0.6f;
constexpr float kLingerSeconds = 5;

// popTime counts from the call of show, so it includes the delay before the dialog opens. The star
// stays at scale 0 until then and lands 0.6 seconds after its pop, just before the next one pops
// at 0.7.
void addStar(QFLayerJson& content, QFSkeletonAnimation& ribbon, int number, float popTime) {
    QFSprite* star = QFSprite::create("game/01_common/ui/endStar.png");
    if (!star) return;
    content.addChild(star, kStarZ);
    ribbon.bindNodeToBone(star, fmt::format("xing{}", number));
    star->setScale(0);

    const auto pop = [star] {
        playEffectBeside("particles/starEnd001.plist", star);
        HVActionHelper::playScaleRotateInAction(star);
    };
    const auto land = [star] {
        playSound("Common:008");
        playEffectBeside("particles/starEnd002.plist", star);
    };
    star->runAction(sequence(after(popTime, pop), after(kPopSeconds, land)));
}

void open(TQModalDialog& dialog, Node& content) {
    dialog.show(TQModalDialogAnimationType::EaseBack);
    playSound("Common:009");
    playSound("Common:016");
    for (const char* file : {"particles/opennning.plist", "particles/commonFirework.plist"}) {
        if (ParticleSystem* effect = HVUtils::playParticle(file, &content)) effect->setLocalZOrder(-1);
    }
}

}  // namespace

void show(Node& scene, int stars, float delay, Callback onDone) {
    // Scheduled before the layout is loaded, so onDone still comes when the layout or its ribbon
    // is missing and the function returns early. Three stars and a delay of 1 give 1 + 2.1 + 5 =
    // 8.1 seconds.
    scene.scheduleOnce("star dialog", delay + static_cast<float>(stars) * kSecondsPerStar + kLingerSeconds,
                       std::move(onDone));

    QFLayerJson* content = createCenteredLayout("game/json/stars.json");
    QFSkeletonAnimation* ribbon = content ? content->getSubSkeleton("star_skeleton") : nullptr;
    if (!ribbon) return;

    const float unfurlSeconds = ribbon->getAnimationDuration("aniBoom");
    ribbon->playAnimation("aniBoom", false);
    ribbon->addAnimation("aniIdle", true, 0, unfurlSeconds);
    for (int i = 0; i < stars; ++i) {
        addStar(*content, *ribbon, i + 1, delay + unfurlSeconds + static_cast<float>(i) * kSecondsPerStar);
    }

    TQModalDialog* dialog = TQModalDialog::create(content, false);
    scene.addChild(dialog, kDialogZ);
    dialog->runAction(after(delay, [dialog, content] { open(*dialog, *content); }));
}

}  // namespace glim::StarDialog
