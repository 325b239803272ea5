#pragma once

#include "framework/QFLayer.h"

namespace glim {

class ProgressBar;

/// The bar that fills as the bowl does. It lies round its position.
class FlowerBar : public QFLayer {
public:
    /// Null when its pictures are missing.
    static FlowerBar* create() { return makeWithInit<FlowerBar>(); }
    bool init() override;

    /// From 0 to 1. A sparkle marks where the fill now ends.
    void fillTo(float share);

private:
    ProgressBar* m_fill = nullptr;
};

}  // namespace glim
