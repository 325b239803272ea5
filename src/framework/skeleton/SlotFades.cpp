/*
 * Moves slot alphas towards their targets at a constant rate, and drops each fade on arrival.
 */
#include "framework/skeleton/SlotFades.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace glim {

void SlotFades::start(Slot& slot, float seconds, float targetAlpha) {
    stop(&slot);
    // From alpha 1 to 0 in 0.5 seconds is -2 a second.
    m_fades.push_back({&slot, (targetAlpha - slot.color.a) / seconds, targetAlpha});
}

void SlotFades::stop(const Slot* slot) {
    std::erase_if(m_fades, [slot](const SlotFadeInfo& fade) { return fade.slot == slot; });
}

void SlotFades::update(float seconds) {
    if (seconds <= 0) return;
    for (const auto& [slot, alphaPerSecond, targetAlpha] : m_fades) {
        const float alpha = slot->color.a + alphaPerSecond * seconds;
        slot->color.a = alphaPerSecond > 0 ? std::min(alpha, targetAlpha) : std::max(alpha, targetAlpha);
    }
    // Exact comparison works because the clamp above stores the target itself on arrival.
    std::erase_if(m_fades, [](const SlotFadeInfo& fade) { return fade.slot->color.a == fade.targetAlpha; });
}

}  // namespace glim
