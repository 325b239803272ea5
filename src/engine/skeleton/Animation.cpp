/*
 * Applies an animation's timelines to a skeleton for one moment. Pose skips timelines whose first
 * key is still to come and hands the others to Poser, which finds the key in force, eases towards
 * the next one and blends the result into bones and slots. Blending starts from the present
 * values, so poses applied one after another build on each other.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Tint.h"
#include "engine/skeleton/Skeleton.h"

namespace glim {
namespace {

/// Applies timelines that have begun by `time`.
struct Poser {
    Skeleton& skeleton;
    float time;
    float weight;

    template <class T>
    auto keyInForce(const KeyedProperty<T>& timeline) const {
        // The last key at or before the time. This needs a time no earlier than the first key,
        // which pose checks; otherwise the result would lie before the beginning.
        return std::ranges::upper_bound(timeline.keys, time, {}, &AnimationKey<T>::time) - 1;
    }

    template <class T>
    T sample(const KeyedProperty<T>& timeline) const {
        const auto key = keyInForce(timeline);
        const auto next = key + 1;
        if (next == timeline.keys.end()) return key->value;
        // Between keys at 1 and 3 seconds, a time of 1.5 passes 0.25 to the ease. The next key is
        // strictly later than the time, so the divisor is never zero.
        return mix(key->value, next->value, key->ease((time - key->time) / (next->time - key->time)));
    }

    void apply(const RotationKeys& timeline) const {
        Bone& bone = skeleton.getBones()[timeline.target];
        const float keyed = bone.data->setup.rotation + sample(timeline);
        // The remainder lies within -180 to 180. From 350 to a keyed 10 it is 20, and a weight of
        // 0.25 gives 10 - 15 = -5, which is 5 degrees on from 350.
        const float shortWay = std::remainder(keyed - bone.local.rotation, 360.0f);
        bone.local.rotation = keyed - shortWay * (1 - weight);
    }

    void apply(const PositionKeys& timeline) const {
        Bone& bone = skeleton.getBones()[timeline.target];
        bone.local.position = mix(bone.local.position, bone.data->setup.position + sample(timeline), weight);
    }

    void apply(const ScaleKeys& timeline) const {
        Bone& bone = skeleton.getBones()[timeline.target];
        const Vec2 setup = bone.data->setup.scale;
        const Vec2 factor = sample(timeline);
        bone.local.scale = mix(bone.local.scale, {setup.x * factor.x, setup.y * factor.y}, weight);
    }

    void apply(const ColorKeys& timeline) const {
        Slot& slot = skeleton.getSlots()[timeline.target];
        slot.color = mix(slot.color, sample(timeline), weight);
    }

    void apply(const AttachmentKeys& timeline) const {
        skeleton.getSlots()[timeline.target].show(keyInForce(timeline)->value);
    }

    void apply(const DrawOrderKeys& timeline) const { skeleton.setDrawOrder(keyInForce(timeline)->value); }

    // Events change nothing in the pose; AnimationTracks reports them.
    void apply(const EventKeys&) const {}
};

}  // namespace

void Animation::pose(Skeleton& skeleton, float time, float weight) const {
    const Poser poser{skeleton, time, weight};
    for (const Timeline& timeline : timelines) {
        std::visit(
            [&](const auto& property) {
                if (time >= property.keys.front().time) poser.apply(property);
            },
            timeline);
    }
}

}  // namespace glim
