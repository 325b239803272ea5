#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Geometry.h"

namespace glim {

class Node;
class QFBase;
struct Touch;

/// What a touch callback is told. It is valid only during the call. Offsets are in world points unless named otherwise.
struct QFTouchEvent {
    /// The finger in the parent's space. In a drag step: the proposed position, which a will-move callback may rewrite.
    Vec2 point;
    Vec2 offsetInParent;
    /// From where the touch began.
    Vec2 offset;
    /// The largest distance from the start so far, on each axis.
    Vec2 maxOffset;
    Vec2 offsetFromLast;
    /// From where the drag last changed direction.
    Vec2 offsetFromTurn;
    /// Milliseconds since the touch began.
    int64_t elapsedTime = 0;
    const Touch* touch = nullptr;
    QFBase* owner = nullptr;

    /// True until the finger leaves the click radius or a second one joins.
    bool isClick() const;
    void setIsClick(bool isClick);

    /// The finger has gone more than `distance` that way, has never strayed `crossLimit` across it, and its slope is
    /// steeper than `ratio / crossLimit`.
    bool isDragOutLeft(float ratio, float crossLimit, float distance) const;
    bool isDragOutRight(float ratio, float crossLimit, float distance) const;
    bool isDragOutLeftRight(float ratio, float crossLimit, float distance) const;
    bool isDragOutUp(float ratio, float crossLimit, float distance) const;
    bool isDragOutDown(float ratio, float crossLimit, float distance) const;
    bool isDragOutUpDown(float ratio, float crossLimit, float distance) const;
    bool isDragOut(float ratio, float crossLimit, float distance) const;
};

/// The event is null for a click that no finger made, such as the back key's.
using TouchCallback = std::function<void(Node*, QFTouchEvent*)>;
using TouchVeto = std::function<bool(Node*, QFTouchEvent*)>;

}  // namespace glim
