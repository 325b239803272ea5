#pragma once

#include "framework/QFLayer.h"

namespace glim {

class ParticleSystem;

/// A layer over the whole window that answers the touches that reach it with a trail of sparkles.
class FingerSparkles : public QFLayer {
public:
    /// The sparkles are drawn on `canvas`. Touches on `spared`, if there is one, are left for others.
    static FingerSparkles* create(Node& canvas, Node* spared = nullptr) { return make<FingerSparkles>(canvas, spared); }
    FingerSparkles(Node& canvas, Node* spared);

private:
    bool start(const QFTouchEvent& event);

    Weak<Node> m_canvas;
    Weak<Node> m_spared;
    Weak<ParticleSystem> m_sparkles;
};

}  // namespace glim
