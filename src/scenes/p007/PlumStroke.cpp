/*
 * Follows one stroke at a time: a step near a plum's aim makes it the target, and later steps give
 * it up or report it cut.
 */
#include "scenes/p007/PlumStroke.h"

#include <cmath>
#include <utility>

namespace glim {
namespace {

constexpr float kSidewaysReach = 100;
constexpr float kTopReach = 20;
constexpr float kCutDepth = 50;
constexpr std::int64_t kLongestStrokeMs = 3000;

}  // namespace

std::optional<int> PlumStroke::move(Vec2 blade, std::span<const Plum> plums, std::int64_t nowMilliseconds) {
    if (!m_target) {
        for (const Plum& plum : plums) {
            const Vec2 off = blade - plum.aim;
            if (std::abs(off.x) < kSidewaysReach && std::abs(off.y) < kTopReach) m_target = plum;
        }
        m_metAt = nowMilliseconds;
    } else if (std::abs(blade.x - m_target->top.x) > kSidewaysReach || nowMilliseconds - m_metAt > kLongestStrokeMs) {
        reset();
    } else if (m_target->top.y - blade.y > kCutDepth) {
        // Clears the target as it gives the number, so one stroke cuts once. A top at y = 300 is
        // cut below 250.
        return std::exchange(m_target, std::nullopt)->number;
    }
    return std::nullopt;
}

}  // namespace glim
