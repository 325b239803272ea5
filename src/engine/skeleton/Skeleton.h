#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace glim {

struct Bone {
    const BoneData* data = nullptr;
    /// Relative to the parent bone. Code may write it; it stays so unless an animation keys it.
    Placement local;
    /// From the bone's space to the skeleton's, as of the last `Skeleton::placeBones`.
    Transform toSkeleton;

    Vec2 getSkeletonPosition() const { return {toSkeleton.tx, toSkeleton.ty}; }
};

/// A place on a bone that shows one picture at a time.
struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    Color4F color;
    /// The attachment asked for; the skin in use decides what that looks like.
    std::optional<AttachmentId> attachmentId;
    /// A picture put in by code. It stays through changes of skin, until the slot is told to show something else.
    std::optional<Attachment> replacement;

    void show(std::optional<AttachmentId> id) {
        attachmentId = id;
        replacement.reset();
    }
};

/// The pose of one figure: where its bones are and what its slots show. Posing allocates nothing.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<const SkeletonData>& getData() const { return m_data; }

    std::span<Bone> getBones() { return m_bones; }
    std::span<const Bone> getBones() const { return m_bones; }
    std::span<Slot> getSlots() { return m_slots; }
    std::span<const Slot> getSlots() const { return m_slots; }
    Bone* findBone(std::string_view name);
    const Bone* findBone(std::string_view name) const;
    Slot* findSlot(std::string_view name);
    const Slot* findSlot(std::string_view name) const;

    /// Indices of slots, back to front.
    const std::vector<size_t>& getDrawOrder() const { return m_drawOrder; }
    void setDrawOrder(const std::vector<size_t>& order) { m_drawOrder = order; }

    /// Null leaves only the default skin.
    void setSkin(const Skin* skin) { m_skin = skin; }
    const Skin* getSkin() const { return m_skin; }
    /// Looks in the skin in use, then in the default skin.
    const Attachment* findAttachment(std::optional<AttachmentId> id) const;
    /// What the slot shows now, or null.
    const Attachment* getAttachment(const Slot& slot) const;

    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Works out where every bone stands in the skeleton's space.
    void placeBones();

    /// The box round every picture that a slot shows, however faint; empty when there is none.
    Rect getBounds() const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<size_t> m_drawOrder;
    const Skin* m_defaultSkin;
    const Skin* m_skin = nullptr;
};

}  // namespace glim
