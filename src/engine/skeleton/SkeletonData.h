#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"

namespace glim {

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<size_t> parent;
    Placement setup;
};

struct SlotData {
    std::string name;
    size_t bone = 0;
    Color4F setupColor{1, 1, 1, 1};
    std::optional<AttachmentId> setupAttachment;
    bool additive = false;
    /// Every name under which some skin has an attachment for this slot.
    std::map<std::string, AttachmentId, std::less<>> attachmentIds;

    std::optional<AttachmentId> findAttachmentId(std::string_view attachment) const;
};

struct Skin {
    std::string name;
    std::map<AttachmentId, Attachment> attachments;

    const Attachment* find(AttachmentId id) const;
};

/// A parsed skeleton file, shared by every skeleton that shows it.
struct SkeletonData {
    std::string file;
    std::vector<BoneData> bones;
    /// In the setup drawing order.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<std::shared_ptr<AtlasPage>> pages;

    std::optional<size_t> findBone(std::string_view name) const;
    std::optional<size_t> findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    /// The first event of this name that any animation keys.
    const SkeletonEvent* findEvent(std::string_view name) const;

    /// Takes hold of the pages' textures; false when one cannot be had. Main thread only.
    bool loadTextures() const;
};

}  // namespace glim
