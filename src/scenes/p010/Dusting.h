#pragma once

#include "scenes/p010/Garden.h"

namespace glim {

/// The garden's third step: fairy dust is poured over each sprout, which grows into a mushroom.
class Dusting {
public:
    Dusting(Garden& garden, Callback onDone);

    void start();

private:
    void addRipple(const Plot& plot);
    void dust(const Plot& plot);
    void addGlow(const Plot& plot, float pourSeconds);
    void grow(const Plot& plot);

    Garden& m_garden;
    Callback m_onDone;
    /// Both are gone once the step is done.
    QFSkeletonAnimation* m_fairyDust;
    Tool* m_tool;
};

}  // namespace glim
