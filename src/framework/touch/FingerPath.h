#pragma once

#include <cstdint>

#include "framework/QFTouchEvent.h"

namespace glim {

/// Where one finger has been since it came down.
class FingerPath {
public:
    struct Point {
        Vec2 inWorld;
        Vec2 inParent;
    };

    void start(Point point);
    /// Notices when the step to `inWorld` reverses the drag.
    void noteDirection(Vec2 inWorld);
    void advance(Point point) { m_last = point; }

    const Point& first() const { return m_first; }
    const Point& last() const { return m_last; }
    bool isWithinClickRadius(Vec2 inWorld) const;
    /// The offsets and the time of an event at `point`, which counts towards the largest offsets from now on.
    QFTouchEvent describe(Point point);

private:
    Point m_first;
    Point m_last;
    Vec2 m_turn;
    Vec2 m_maxOffset;
    int64_t m_startTime = 0;
    bool m_headingRight = false;
    bool m_headingUp = false;
    bool m_hasStepped = false;
};

}  // namespace glim
