#pragma once

#include <memory>
#include <vector>

#include "engine/core/Easing.h"

namespace glim {

class Node;
class Timeline;

/// When a keyframe holds, and how the way to the next one is shaped.
struct KeyTiming {
    /// Stands in for an `Ease`: the parameters are then x and y of the four points of a cubic Bezier curve, which
    /// runs from (0, 0) to (1, 1).
    static constexpr Ease kBezier = static_cast<Ease>(-1);

    int index = 0;
    /// Without it, the value stands until the next keyframe.
    bool tween = true;
    Ease ease = Ease::Linear;
    /// For a curve of `Ease`, the first is its rate or period.
    std::vector<float> easeParameters = {};

    float progressAt(float time) const;
};

/// The moment at which a timeline enters a keyframe.
struct KeyEntry {
    Timeline& timeline;
    /// Null when the track is bound to no node, or its node is gone.
    Node* node;
    /// The keyframe's own index when play runs over it, and any other when the timeline jumps into its reach.
    int frame;
};

/// One key of a `Track`.
class Keyframe {
public:
    virtual ~Keyframe() = default;
    virtual std::unique_ptr<Keyframe> clone() const = 0;

    int getIndex() const { return m_timing.index; }
    const KeyTiming& getTiming() const { return m_timing; }
    void setTiming(KeyTiming timing) { m_timing = std::move(timing); }

    virtual void onEnter(const KeyEntry& entry) const = 0;
    /// Shows the state part of the way to `next`. Keyframes whose values cannot be mixed leave this out.
    virtual void blend(Node& /*node*/, const Keyframe& /*next*/, float /*progress*/) const {}

private:
    KeyTiming m_timing;
};

}  // namespace glim
