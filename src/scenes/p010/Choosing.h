#pragma once

#include "scenes/p010/Garden.h"

namespace glim {

/// The garden's last step: the child taps the mushroom that the caterpillar is to eat. A mushroom wobbles at a tap as
/// soon as it has grown, but none can be chosen before `start`.
class Choosing {
public:
    explicit Choosing(Garden& garden);

    void start();

private:
    void prepareMushroom(const Plot& plot);
    void hint();
    void onMushroomClicked(const Plot& plot);
    void changeButterflyScene(int mushroom);

    Garden& m_garden;
    bool m_canChoose = false;
};

}  // namespace glim
