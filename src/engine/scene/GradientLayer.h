#pragma once

#include "engine/scene/ColorLayer.h"

namespace glim {

/// A box that shades from one colour to another along a direction. The node's own colour and opacity tint both.
class GradientLayer : public ColorLayer {
public:
    GradientLayer(Color4 start, Color4 end, Vec2 direction);
    static GradientLayer* create(Color4 start, Color4 end, Vec2 direction = {0, -1});

    Color4 getStartColor() const { return m_start; }
    Color4 getEndColor() const { return m_end; }
    Vec2 getVector() const { return m_direction; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color4 m_start;
    Color4 m_end;
    Vec2 m_direction;
};

}  // namespace glim
