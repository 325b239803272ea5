#pragma once

#include "scenes/p010/Garden.h"

namespace glim {

/// The garden's first step: the shovel digs a hole in each plot.
class Digging {
public:
    Digging(Garden& garden, Callback onDone);

    void showOutlines(bool shown);
    void start();

private:
    void dig(const Plot& plot);
    void onShovelHome(const Plot& dug);

    Garden& m_garden;
    Callback m_onDone;
    /// Both are gone once the step is done.
    QFSkeletonAnimation* m_shovel;
    Tool* m_tool;
};

}  // namespace glim
