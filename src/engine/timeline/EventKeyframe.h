#pragma once

#include <string>

#include "engine/timeline/Keyframe.h"
#include "engine/timeline/Timeline.h"

namespace glim {

/// A named moment, told to the timeline's listener when play reaches it. A jump past it tells nothing.
class EventKeyframe final : public Keyframe {
public:
    explicit EventKeyframe(std::string_view name) : m_name(name) {}
    std::unique_ptr<Keyframe> clone() const override { return std::make_unique<EventKeyframe>(*this); }

    void onEnter(const KeyEntry& entry) const override {
        if (entry.frame == getIndex() && !m_name.empty()) entry.timeline.raiseEvent(m_name, entry.node);
    }

private:
    std::string m_name;
};

}  // namespace glim
