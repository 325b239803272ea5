#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/KeyEase.h"

namespace glim {

class Skeleton;

/// Stands for one attachment name of one slot, whichever skin supplies the picture.
using AttachmentId = size_t;

struct SkeletonEvent {
    std::string name;
    std::optional<std::string> text;
};

template <class T>
struct AnimationKey {
    float time = 0;
    T value{};
    KeyEase ease;
};

/// The keys of one property, in order of time and at least one. `target` is the index of a bone or a slot.
template <class T>
struct KeyedProperty {
    size_t target = 0;
    std::vector<AnimationKey<T>> keys;
};

struct RotationKeys : KeyedProperty<float> {};
struct PositionKeys : KeyedProperty<Vec2> {};
struct ScaleKeys : KeyedProperty<Vec2> {};
struct ColorKeys : KeyedProperty<Color4F> {};
struct AttachmentKeys : KeyedProperty<std::optional<AttachmentId>> {};
struct DrawOrderKeys : KeyedProperty<std::vector<size_t>> {};
struct EventKeys : KeyedProperty<SkeletonEvent> {};

/// One named movement of a skeleton.
struct Animation {
    using Timeline =
        std::variant<RotationKeys, PositionKeys, ScaleKeys, ColorKeys, AttachmentKeys, DrawOrderKeys, EventKeys>;

    std::string name;
    /// In seconds.
    float duration = 0;
    std::vector<Timeline> timelines;

    /// Moves whatever is keyed at `time` the share `weight` of the way from its present value to the keyed one.
    /// Attachments and the drawing order cannot be blended, and are simply set.
    void pose(Skeleton& skeleton, float time, float weight = 1) const;
};

}  // namespace glim
