/*
 * Turns a dress category and an item index into textures on skeleton slots. The category's columns
 * are "#"-separated and run parallel to its slot names. m_slotTextureMap remembers the path last
 * put into each slot, which lets showItem skip slots that do not change. Whatever resets the
 * skeleton must therefore clear that map too, as strip does.
 */
#include "game/model/Wardrobe.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "config/DressConfig.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "framework/QFSkeletonAnimation.h"

namespace glim {
namespace {

constexpr const char* kNothing = "base/none.png";

}  // namespace

void Wardrobe::showItem(const DressConfig& category, int index) {
    const auto slots = HVUtils::split(category.slotNames, "#");
    const auto column = [&](const std::string& cell) {
        auto entries = HVUtils::split(cell, "#");
        // Pads a short or empty cell, so that index i is valid in each column; a missing flag then
        // means a plain slot.
        entries.resize(slots.size());
        return entries;
    };
    const auto images = column(category.itemImagesOf(index));
    const auto defaults = column(category.defaultImages);
    const auto attachments = column(category.attachmentNames);
    const auto flags = column(category.attachmentFlags);
    const std::string folder(DressConfig::kClothesFolder);

    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool intoAttachment = flags[i] == "1";
        std::string path = folder + images[i];
        if (!service<FileSystem>().exists(path)) path = intoAttachment ? folder + defaults[i] : kNothing;
        // The exchange stores the new path and returns the old one. A slot seen for the first time
        // compares as empty, so it is set.
        if (std::exchange(m_slotTextureMap[slots[i]], path) == path) continue;

        if (intoAttachment) {
            m_skeleton.setSlotAttachmentTexture(slots[i], attachments[i], path);
        } else {
            m_skeleton.setSlotTexture(slots[i], path);
        }
    }
}

void Wardrobe::showSkin(const DressConfig& category, int index) {
    // Index 3 becomes "03" after the prefix, and 12 stays "12".
    m_skeleton.setSkin(fmt::format("{}{:02}", category.skinPrefix, index));
}

void Wardrobe::strip() {
    m_skeleton.setSkin("");
    m_skeleton.setToSetupPose();
    m_slotTextureMap.clear();
}

}  // namespace glim
