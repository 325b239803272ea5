#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/SpriteFrame.h"

namespace glim {

/// The frames of sprite sheets by name, as `service<SpriteFrameCache>()`.
class SpriteFrameCache {
public:
    /// Adds the "frames" of a property list: each has a "frame" box and may have "rotated", "sourceSize" and the
    /// "offset" of its centre. A name that is taken keeps its frame. False, and a log line, when a file is unusable.
    bool addFrames(std::string_view plistName, std::string_view imageName);
    /// Null when the name is unknown. Valid until the next `removeUnused`.
    const SpriteFrame* find(std::string_view name) const;
    /// Forgets the sheets of which nothing is on show.
    void removeUnused();

private:
    std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

}  // namespace glim
