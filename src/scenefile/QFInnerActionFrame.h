#pragma once

#include <string>
#include <string_view>

#include "engine/timeline/Track.h"

namespace glim {

/// A key on a nested layout that starts that layout's own timeline. A jump past the key starts nothing.
class QFInnerActionFrame final : public Keyframe {
public:
    static constexpr std::string_view kWholeTimeline = "-- ALL --";

    enum class Type { Loop, Once, SingleFrame };

    /// What the nested timeline is to do.
    struct Order {
        Type type = Type::SingleFrame;
        std::string animation;
        /// Played when the nested timeline has no animation of that name.
        FrameRange range = {};
        int singleFrameIndex = 0;
    };

    explicit QFInnerActionFrame(Order order) : m_order(std::move(order)) {}
    std::unique_ptr<Keyframe> clone() const override { return std::make_unique<QFInnerActionFrame>(*this); }

    void onEnter(const KeyEntry& entry) const override;

private:
    /// Cut so that it does not outlast the outer timeline.
    FrameRange rangeToPlay(const Timeline& inner, const Timeline& outer) const;

    Order m_order;
};

}  // namespace glim
