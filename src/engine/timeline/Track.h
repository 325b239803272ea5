#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/timeline/Keyframe.h"

namespace glim {

/// Frame indexes; both ends belong to the range.
struct FrameRange {
    int start = 0;
    int end = 0;

    constexpr bool contains(int frame) const { return frame >= start && frame <= end; }
    constexpr double length() const { return static_cast<double>(end) - start; }
    constexpr bool operator==(const FrameRange&) const = default;
};

/// The keyframes of one property of one node. Before its first key and after its last, that key's value holds.
///
/// A value is written when its key is entered and while it blends, so code may move a node whose track is at rest.
class Track {
public:
    using Keyframes = std::vector<std::unique_ptr<Keyframe>>;

    explicit Track(int nodeTag) : m_nodeTag(nodeTag) {}
    /// A copy of the keys that is bound to no node.
    Track clone() const;

    /// The number by which the track's node is found.
    int getNodeTag() const { return m_nodeTag; }
    Node* getNode() const { return m_node; }
    void bind(Node* node) { m_node = node; }

    /// In the order of their indexes.
    const Keyframes& getKeyframes() const { return m_keys; }
    void add(std::unique_ptr<Keyframe> key);
    /// True when the track has keys, and they all lie on one side of the range.
    bool liesOutside(FrameRange range) const;
    void removeKeysOutside(FrameRange range);

    /// Shows `frame` without entering the keys on the way there.
    void jumpTo(Timeline& timeline, int frame) const;
    /// Enters every key after `from` up to `to`, and shows `to`.
    void playOver(Timeline& timeline, double from, double to) const;

private:
    Keyframes::const_iterator firstAfter(double frame) const;
    void blendAt(double frame) const;

    int m_nodeTag;
    Weak<Node> m_node;
    Keyframes m_keys;
};

}  // namespace glim
