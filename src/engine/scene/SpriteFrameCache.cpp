/*
 * Reads sprite sheets into a map from name to frame and drops the sheets that nothing else uses.
 * Adding parses the property list first and loads the image after frames have been found in it.
 * The frames hold references to their texture, and removeUnused relies on those counts.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Plist.h"

namespace glim {
namespace {

/// From "{x,y}".
Vec2 readPair(const Value& value, Vec2 fallback) {
    Vec2 pair;
    // Both numbers must be read, or the fallback replaces the whole pair.
    return std::sscanf(value.asString().c_str(), " {%f ,%f", &pair.x, &pair.y) == 2 ? pair : fallback;
}

/// From "{{x,y},{width,height}}".
Rect readBox(const Value& value) {
    Rect box;
    std::sscanf(value.asString().c_str(), " { {%f ,%f } , {%f ,%f", &box.x, &box.y, &box.width, &box.height);
    return box;
}

SpriteFrame readFrame(const Value& entry, Texture* texture) {
    const Rect rect = readBox(entry["frame"]);
    const Vec2 source = readPair(entry["sourceSize"], rect.size().toVec2());
    // The list gives the offset between centres, and the frame needs the one between bottom left
    // corners. A source width of 100, a trimmed width of 60 and an offset of 5 give 50 + 5 - 30 =
    // 25.
    return {.texture = texture,
            .rect = rect,
            .rotated = entry["rotated"].asBool(),
            .originalSize = {source.x, source.y},
            .offset = source / 2 + readPair(entry["offset"], {}) - rect.size().center()};
}

}  // namespace

bool SpriteFrameCache::addFrames(std::string_view plistName, std::string_view imageName) {
    const auto sheet = loadPlist(plistName);
    if (!sheet) return false;
    const ValueMap& frames = valueAt(*sheet, "frames").asMap();
    if (frames.empty()) {
        reportMissing(plistName, "has no frames");
        return false;
    }
    Texture* texture = service<TextureCache>().addImage(imageName);
    if (!texture) return false;
    for (const auto& [name, entry] : frames) m_frames.try_emplace(name, readFrame(entry, texture));
    return true;
}

const SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

void SpriteFrameCache::removeUnused() {
    std::map<const Texture*, int> otherUsers;
    // With three frames, the cache and one sprite holding a texture, the count 5 starts as 4 and
    // ends as 1, so the sheet stays. Without the sprite it ends as 0.
    for (const auto& [name, frame] : m_frames) {
        // Neither the texture cache nor a frame counts as a user.
        --otherUsers.try_emplace(frame.texture, frame.texture->getReferenceCount() - 1).first->second;
    }
    // The totals are complete before anything is erased, so the frames of one texture stay or go
    // together.
    std::erase_if(m_frames, [&](const auto& entry) { return otherUsers[entry.second.texture] <= 0; });
}

}  // namespace glim
