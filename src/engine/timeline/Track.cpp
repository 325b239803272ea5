/*
 * Keeps keys sorted by index and finds the ones that matter for a frame by binary search. A jump
 * enters just the key in force, while playing enters each key passed; both then blend towards the
 * following key.
 */
#include "engine/timeline/Track.h"

#include <algorithm>

namespace glim {

Track Track::clone() const {
    Track copy(m_nodeTag);
    copy.m_keys.reserve(m_keys.size());
    for (const auto& key : m_keys) copy.m_keys.push_back(key->clone());
    return copy;
}

void Track::add(std::unique_ptr<Keyframe> key) {
    // A key with a taken index goes behind the earlier ones, so a jump finds the one added last.
    const auto place = firstAfter(key->getIndex());
    m_keys.insert(place, std::move(key));
}

bool Track::liesOutside(FrameRange range) const {
    return !m_keys.empty() && (m_keys.back()->getIndex() < range.start || m_keys.front()->getIndex() > range.end);
}

void Track::removeKeysOutside(FrameRange range) {
    std::erase_if(m_keys, [range](const auto& key) { return !range.contains(key->getIndex()); });
}

void Track::jumpTo(Timeline& timeline, int frame) const {
    if (m_keys.empty()) return;
    const auto next = firstAfter(frame);
    const auto& inForce = next == m_keys.begin() ? *next : *std::prev(next);
    inForce->onEnter({timeline, m_node, frame});
    blendAt(frame);
}

void Track::playOver(Timeline& timeline, double from, double to) const {
    // The start is exclusive and the end inclusive, so playing 0 to 10 and then 10 to 20 enters a
    // key at 10 once.
    for (auto key = firstAfter(from); key != m_keys.end() && (*key)->getIndex() <= to; ++key) {
        (*key)->onEnter({timeline, m_node, (*key)->getIndex()});
    }
    blendAt(to);
}

Track::Keyframes::const_iterator Track::firstAfter(double frame) const {
    // The search needs rising indexes, so changing the timing of a stored key must not break their
    // order.
    return std::partition_point(m_keys.begin(), m_keys.end(), [frame](auto& key) { return key->getIndex() <= frame; });
}

void Track::blendAt(double frame) const {
    const auto next = firstAfter(frame);
    if (!m_node || next == m_keys.begin() || next == m_keys.end()) return;
    const Keyframe& current = **std::prev(next);
    if (!current.getTiming().tween) return;

    const FrameRange way{current.getIndex(), (*next)->getIndex()};
    // The next index is always greater than the current one, so the length is never zero. Between
    // keys at 10 and 30, frame 15 gives 0.25.
    const auto time = static_cast<float>((frame - way.start) / way.length());
    current.blend(*m_node.get(), **next, current.getTiming().progressAt(time));
}

}  // namespace glim
