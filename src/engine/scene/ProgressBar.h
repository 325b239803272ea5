#pragma once

#include "engine/scene/Sprite.h"

namespace glim {

/// Shows as much of a picture as its percentage says. By default it fills from left to right.
class ProgressBar : public Sprite {
public:
    /// Null when there is no such picture.
    static ProgressBar* create(std::string_view file);

    float getPercentage() const { return m_percentage; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// The point, in fractions of the picture, from which the bar grows.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How far each axis follows the percentage: 1 fully, 0 not at all.
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float m_percentage = 0;
    Vec2 m_midpoint;
    Vec2 m_changeRate{1, 0};
};

/// Actions for a `ProgressBar`; on another node they only take their time.
Action* progressTo(double seconds, float percentage);
Action* progressFromTo(double seconds, float from, float to);

}  // namespace glim
