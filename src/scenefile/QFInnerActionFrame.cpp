/*
 * Starts the timeline of a nested layout when the outer timeline enters the key on its exact
 * frame. The nested copy either holds one frame or plays a range that is cut to the frames the
 * outer timeline has left.
 */
#include "scenefile/QFInnerActionFrame.h"

#include "scenefile/QFActionTimeline.h"
#include "scenefile/QFLayerJson.h"

namespace glim {

void QFInnerActionFrame::onEnter(const KeyEntry& entry) const {
    auto* layout = dynamic_cast<QFLayerJson*>(entry.node);
    if (!layout || entry.frame != getIndex() || !layout->getActionTimeline()) return;

    QFActionTimeline* inner = layout->getActionTimeline()->runInnerCopy(*layout);
    if (m_order.type == Type::SingleFrame) {
        inner->pauseAt(m_order.singleFrameIndex);
    } else {
        inner->playRange(rangeToPlay(*inner, entry.timeline), m_order.type == Type::Loop);
    }
}

FrameRange QFInnerActionFrame::rangeToPlay(const Timeline& inner, const Timeline& outer) const {
    FrameRange range = m_order.animation == kWholeTimeline
                           ? FrameRange{0, inner.getFrameCount()}
                           : inner.findAnimation(m_order.animation).value_or(m_order.range);
    // A key at 40 of 100 frames leaves 60, so a range of 10 to 90 becomes 10 to 70. A key past the
    // end leaves 0, never a negative length.
    const double framesLeft = std::max(FrameRange{getIndex(), outer.getFrameCount()}.length(), 0.0);
    if (range.length() > framesLeft) range.end = static_cast<int>(range.start + framesLeft);
    return range;
}

}  // namespace glim
