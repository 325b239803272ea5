/*
 * Works on skeleton animations: hit-tests what a slot shows, queues animations and hangs sprites
 * on bones. The three functions are independent of each other and keep no state between calls.
 */
#include <algorithm>

#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"

namespace glim::HVUtils {

bool isPointInSkeletonBoundbox(Vec2 worldPoint, QFSkeletonAnimation* skeleton, const std::string& slotName) {
    const Slot* slot = skeleton ? skeleton->getSkeleton().findSlot(slotName) : nullptr;
    // A slot may show nothing at the moment, and then no point lies in it.
    const Attachment* attachment = slot ? skeleton->getSkeleton().getAttachment(*slot) : nullptr;
    if (!attachment) return false;

    const auto [corner, right, above, opposite] = attachment->getCorners(slot->bone->toSkeleton);
    const Vec2 across = right - corner;
    const Vec2 up = above - corner;
    // Maps (0, 0) to `corner`, (1, 0) to `right` and (0, 1) to `above`. Its inverse turns the test
    // into one against the unit square, whatever the rotation or skew: with corner (10, 10),
    // across (20, 0) and up (0, 40), the point (20, 30) becomes (0.5, 0.5), inside.
    const Transform unitSquareToBox{across.x, across.y, up.x, up.y, corner.x, corner.y};
    return Rect(0, 0, 1, 1).contains(unitSquareToBox.inverse().apply(skeleton->convertToNodeSpace(worldPoint)));
}

float playSkeletonAnimationQueue(QFSkeletonAnimation* skeleton, bool loopLast, const std::vector<std::string>& names) {
    if (!skeleton) return 0;
    std::vector<std::string> queue = names;
    std::erase(queue, "");
    float seconds = 0;
    for (const std::string& name : queue) {
        // Compares addresses, not text, because a name may occur twice in the queue and only its
        // last place should loop.
        const bool loop = loopLast && &name == &queue.back();
        if (&name == &queue.front()) {
            skeleton->playAnimation(name, loop);
        } else {
            skeleton->addAnimation(name, loop);
        }
        seconds += skeleton->getAnimationDuration(name);
    }
    return seconds;
}

std::vector<QFSprite*> bindSpriteToSkeleton(QFSkeletonAnimation* skeleton, const std::vector<std::string>& images,
                                            std::vector<std::string>& bones, int count, Vec2 offset) {
    std::vector<QFSprite*> sprites;
    if (!skeleton || images.empty()) return sprites;
    Random& random = service<Random>();
    // Reorders the caller's own vector, which afterwards shows at its front the bones that were
    // chosen.
    random.shuffle(bones);
    for (int i = 0; i < std::min(count, static_cast<int>(bones.size())); ++i) {
        QFSprite* sprite = QFSprite::create(random.pick(images));
        // The bone is left bare, so the result can be shorter than `count` and its indices need
        // not match those of `bones`.
        if (!sprite) continue;
        skeleton->addChild(sprite, skeleton->getLocalZOrder() + 1);
        skeleton->bindNodeToBone(sprite, bones[i], offset, false, 0, false, 1);
        sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace glim::HVUtils
