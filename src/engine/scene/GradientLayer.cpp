/*
 * Shades a box by giving each corner of a single quad its own mix of two colours. The corner's
 * place along the direction sets the mix, from 0 at the start colour to 1 at the end colour, and
 * the node's vertex colour tints the result.
 */
#include "engine/scene/GradientLayer.h"

#include <cmath>

#include "engine/graphics/Renderer.h"

namespace glim {
namespace {

Color4 mixTinted(Color4 from, Color4 to, float t, Color4 tint) {
    const auto channel = [&](std::uint8_t Color4::*part) {
        return modulate(toChannel(mix(from.*part, to.*part, t)), tint.*part);
    };
    return {channel(&Color4::r), channel(&Color4::g), channel(&Color4::b), channel(&Color4::a)};
}

}  // namespace

GradientLayer::GradientLayer(Color4 start, Color4 end, Vec2 direction)
    : ColorLayer(withAlpha(kWhite)), m_start(start), m_end(end), m_direction(direction) {}

GradientLayer* GradientLayer::create(Color4 start, Color4 end, Vec2 direction) {
    return make<GradientLayer>(start, end, direction);
}

void GradientLayer::draw(Renderer& renderer, const Transform& toWorld) {
    // Scaled so that, whatever the direction, the farthest corners get exactly the two colours.
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    // For (1, 1) the slope is (0.5, 0.5), so the bottom left corner gets t = 0, the top right 1
    // and the other two 0.5. A zero direction gives 0.5 everywhere, an even mix.
    const Vec2 slope = reach > 0 ? m_direction / reach : Vec2();

    // In a unit square a corner's position is also its fraction of the box; the scaling below
    // brings it to the content size.
    Quad quad = makeQuad({0, 0, 1, 1}, {});
    for (Vertex& corner : quad) {
        const float t = 0.5f + slope.dot(corner.position - kAnchorCenter);
        corner.color = mixTinted(premultiplied(m_start), premultiplied(m_end), t, getVertexColor());
    }
    const Size size = getContentSize();
    renderer.drawQuad(getMaterial(nullptr), quad, toWorld * Transform::scaling(size.width, size.height));
}

}  // namespace glim
