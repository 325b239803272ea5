#pragma once

#include <vector>

namespace glim {

struct Slot;

/// The running fades of one skeleton's slots: at most one a slot.
class SlotFades {
public:
    /// Replaces the slot's fade by one from its present alpha, over a time that must be positive.
    void start(Slot& slot, float seconds, float targetAlpha);
    /// The alpha stays where it is.
    void stop(const Slot* slot);
    void clear() { m_fades.clear(); }
    void update(float seconds);

private:
    struct SlotFadeInfo {
        Slot* slot;
        float alphaPerSecond;
        float targetAlpha;
    };

    std::vector<SlotFadeInfo> m_fades;
};

}  // namespace glim
