/*
 * Keeps the points a touch needs to describe a drag: its first, its last and its latest turn. A
 * touch begins with start. For each move, noteDirection and describe must come before advance,
 * since both measure from the previous point.
 */
#include "framework/touch/FingerPath.h"

#include <algorithm>
#include <cmath>

#include "bridge/Time.h"

namespace glim {
namespace {

constexpr float kClickRadius = 15;
/// A shorter step than this says nothing about where the finger is heading.
constexpr float kDirectionDeadBand = 20;

bool heading(float step, bool before) {
    // With 20 as the limit, a step of 25 heads up or right, -25 the other way, and 8 keeps the
    // former heading.
    return std::abs(step) > kDirectionDeadBand ? step > 0 : before;
}

}  // namespace

void FingerPath::start(Point point) {
    m_first = m_last = point;
    m_turn = point.inWorld;
    m_maxOffset = {};
    m_startTime = QFUtils::millisecond();
    m_hasStepped = false;
}

void FingerPath::noteDirection(Vec2 inWorld) {
    const Vec2 step = inWorld - m_last.inWorld;
    const bool right = heading(step.x, m_headingRight);
    const bool up = heading(step.y, m_headingUp);
    // Headings survive from an earlier touch, so the first step only sets them. After that a
    // change on either axis puts the turn at the previous point.
    if (m_hasStepped && (right != m_headingRight || up != m_headingUp)) m_turn = m_last.inWorld;
    m_headingRight = right;
    m_headingUp = up;
    m_hasStepped = true;
}

bool FingerPath::isWithinClickRadius(Vec2 inWorld) const {
    const Vec2 offset = inWorld - m_first.inWorld;
    // The area is a square, with its edge excluded.
    return std::abs(offset.x) < kClickRadius && std::abs(offset.y) < kClickRadius;
}

QFTouchEvent FingerPath::describe(Point point) {
    const Vec2 offset = point.inWorld - m_first.inWorld;
    // Each axis has its own maximum: offsets (30, 0) and then (0, -40) give (30, 40).
    m_maxOffset = {std::max(m_maxOffset.x, std::abs(offset.x)), std::max(m_maxOffset.y, std::abs(offset.y))};
    return {.point = point.inParent,
            .offsetInParent = point.inParent - m_first.inParent,
            .offset = offset,
            .maxOffset = m_maxOffset,
            .offsetFromLast = point.inWorld - m_last.inWorld,
            .offsetFromTurn = point.inWorld - m_turn,
            .elapsedTime = QFUtils::millisecond() - m_startTime};
}

}  // namespace glim
