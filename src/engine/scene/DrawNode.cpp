/*
 * Turns each line into a quad when it is added, so drawing only hands the stored quads to the
 * renderer.
 */
#include "engine/scene/DrawNode.h"

#include "engine/graphics/Renderer.h"

namespace glim {

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color, float width) {
    const Vec2 along = (to - from).normalized();
    // Half the width goes to each side: a line from (0, 0) to (10, 0) of width 2 covers y from -1
    // to 1.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    const Color4 paint = premultiplied(toBytes(color));
    m_quads.push_back(
        {{{from - side, {}, paint}, {to - side, {}, paint}, {from + side, {}, paint}, {to + side, {}, paint}}});
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.drawQuads(getMaterial(nullptr), m_quads, toWorld);
}

}  // namespace glim
