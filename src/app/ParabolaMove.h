#pragma once

#include "engine/actions/Action.h"

namespace glim {

/// Throws a node along a parabola, spinning. The shape of the flight does not depend on its duration.
class ParabolaMove : public IntervalAction {
public:
    /// The velocity is in points a flight. It is brought to between 500 and 1000; without one, chance chooses.
    static ParabolaMove* create(float duration, Vec2 velocity) { return make<ParabolaMove>(duration, velocity); }
    ParabolaMove(float duration, Vec2 velocity);

private:
    void onStart() override;
    void update(float progress) override;

    Vec2 m_velocity;
    Vec2 m_start;
};

}  // namespace glim
