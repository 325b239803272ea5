/*
 * Holds one figure's pose on top of shared, constant data. Bones and slots are parallel to the
 * data's lists, so an index found there by name also serves here. Posing writes local placements,
 * and `placeBones` then turns them into skeleton space, where the bounds are measured. What a slot
 * shows is settled on each request from its replacement, the skin in use and the default skin.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace glim {

// The initializers read `m_data` and `m_slots`, so those members must stay declared ahead of the
// ones built from them.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)),
      m_bones(m_data->bones.size()),
      m_slots(m_data->slots.size()),
      m_drawOrder(m_slots.size()),
      m_defaultSkin(m_data->findSkin("default")) {
    for (size_t i = 0; i < m_bones.size(); ++i) m_bones[i].data = &m_data->bones[i];
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].data = &m_data->slots[i];
        // Slots point into `m_bones`, which must therefore not be resized after this.
        m_slots[i].bone = &m_bones[m_data->slots[i].bone];
    }
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

Bone* Skeleton::findBone(std::string_view name) {
    return const_cast<Bone*>(std::as_const(*this).findBone(name));
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const auto index = m_data->findBone(name);
    return index ? &m_bones[*index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    return const_cast<Slot*>(std::as_const(*this).findSlot(name));
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    const auto index = m_data->findSlot(name);
    return index ? &m_slots[*index] : nullptr;
}

const Attachment* Skeleton::findAttachment(std::optional<AttachmentId> id) const {
    if (!id) return nullptr;
    // A skin need not cover everything: what it lacks falls through to the default skin.
    if (const Attachment* attachment = m_skin ? m_skin->find(*id) : nullptr) return attachment;
    return m_defaultSkin ? m_defaultSkin->find(*id) : nullptr;
}

const Attachment* Skeleton::getAttachment(const Slot& slot) const {
    return slot.replacement ? &*slot.replacement : findAttachment(slot.attachmentId);
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : m_bones) bone.local = bone.data->setup;
    placeBones();
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : m_slots) {
        slot.color = slot.data->setupColor;
        slot.show(slot.data->setupAttachment);
    }
    // Slots are stored in setup drawing order, so that order is simply 0, 1, 2 and so on.
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
}

void Skeleton::placeBones() {
    for (Bone& bone : m_bones) {
        bone.toSkeleton = bone.local.toTransform();
        // A parent comes earlier in the list, so its transform is already the new one and a single
        // pass is enough. With no rotation or scaling, a child at x = 5 under a parent at x = 10
        // lands at 15.
        if (const auto parent = bone.data->parent) bone.toSkeleton = m_bones[*parent].toSkeleton * bone.toSkeleton;
    }
}

Rect Skeleton::getBounds() const {
    // The limits start crossed over, so the first corner replaces both.
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    for (const Slot& slot : m_slots) {
        const Attachment* attachment = getAttachment(slot);
        if (!attachment) continue;
        for (const Vec2 corner : attachment->getCorners(slot.bone->toSkeleton)) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    // Still crossed over means that no slot shows a picture.
    if (low.x > high.x) return {};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace glim
