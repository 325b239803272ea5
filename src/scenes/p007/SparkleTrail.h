#pragma once

#include "engine/particles/ParticleSystem.h"

namespace glim {

/// The sparkles that follow the tip of a tool while it is held.
class SparkleTrail {
public:
    /// `tip` is a point of the tool's own space.
    void attach(Node* tool, Vec2 tip);

    /// In the world.
    Vec2 getTip() const;

    void start();
    void follow();
    void stop();

private:
    Weak<Node> m_tool;
    Vec2 m_tip;
    Weak<ParticleSystem> m_sparkles;
};

}  // namespace glim
