#pragma once

#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "engine/skeleton/SkeletonData.h"

namespace glim {

/// Reads the skeleton files described in docs/formats.md. Any thread may use one: it logs nothing and touches no
/// texture.
class SkeletonReader {
public:
    /// Every length in the file is multiplied by `scale`.
    explicit SkeletonReader(const Atlas& atlas, float scale = 1) : m_atlas(atlas), m_scale(scale) {}

    /// Null when the file is missing or malformed; `getError` then says why.
    std::shared_ptr<SkeletonData> load(const std::string& file);
    std::shared_ptr<SkeletonData> parse(std::string_view text);
    const std::string& getError() const { return m_error; }

private:
    void readBone(Json json);
    void readSlot(Json json);
    void readAttachment(Json json, Skin& skin);
    void readAnimation(Json json);
    Animation::Timeline readTimeline(Json json);
    template <class Keys, class ReadValue>
    Keys readKeys(Json timeline, size_t target, ReadValue readValue);

    float readNumber(Json json, float fallback);
    Vec2 readPair(Json json, Vec2 fallback);
    Color4F readColor(Json json);
    Placement readPlacement(Json json);
    KeyEase readEase(Json json);
    std::vector<size_t> readDrawOrder(Json json);

    size_t boneNamed(Json name);
    size_t slotNamed(Json name);
    std::optional<AttachmentId> attachmentNamed(size_t slot, Json name);

    /// Keeps the first complaint. Reading goes on with harmless values, and the result is thrown away.
    void fail(std::string_view problem, std::string_view name = {});

    const Atlas& m_atlas;
    float m_scale;
    SkeletonData m_data;
    AttachmentId m_nextAttachmentId = 0;
    std::string m_error;
};

}  // namespace glim
