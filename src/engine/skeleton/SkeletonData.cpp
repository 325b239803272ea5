/*
 * Looks up the parts of a parsed skeleton by name or id. Bones, slots, skins and animations are
 * searched from the front, so the first match wins; attachments are found through maps. The
 * pointers handed out lead into the data's own containers, so they last no longer than the data
 * and must not be kept across a change to its lists.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace glim {
namespace {

template <class T>
const T* findByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

template <class T>
std::optional<size_t> indexByName(const std::vector<T>& items, std::string_view name) {
    const T* item = findByName(items, name);
    if (!item) return std::nullopt;
    // The items lie side by side in the vector, so the distance from its start is the index.
    return static_cast<size_t>(item - items.data());
}

}  // namespace

std::optional<AttachmentId> SlotData::findAttachmentId(std::string_view attachment) const {
    const auto found = attachmentIds.find(attachment);
    if (found == attachmentIds.end()) return std::nullopt;
    return found->second;
}

const Attachment* Skin::find(AttachmentId id) const {
    const auto found = attachments.find(id);
    return found == attachments.end() ? nullptr : &found->second;
}

std::optional<size_t> SkeletonData::findBone(std::string_view name) const {
    return indexByName(bones, name);
}

std::optional<size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexByName(slots, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    return findByName(skins, name);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    return findByName(animations, name);
}

// Events have no list of their own, so this walks the keys of the animations in file order and
// costs more than the other lookups.
const SkeletonEvent* SkeletonData::findEvent(std::string_view name) const {
    for (const Animation& animation : animations) {
        for (const Animation::Timeline& timeline : animation.timelines) {
            // Null for a timeline of another kind, such as rotation.
            const auto* events = std::get_if<EventKeys>(&timeline);
            if (!events) continue;
            for (const auto& key : events->keys) {
                if (key.value.name == name) return &key.value;
            }
        }
    }
    return nullptr;
}

bool SkeletonData::loadTextures() const {
    // Stops at the first page without a texture, so later pages may not have been asked for
    // theirs. No pages at all counts as success.
    return std::ranges::all_of(pages, [](const auto& page) { return page->getTexture() != nullptr; });
}

}  // namespace glim
