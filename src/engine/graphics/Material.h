#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Blend.h"

namespace glim {

class ProgramState;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    /// Multiplies the texture; premultiplied.
    Color4 color;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// A quad over `box` that shows a whole picture upright.
constexpr Quad makeQuad(const Rect& box, Color4 color) {
    return {{{{box.left(), box.bottom()}, {0, 1}, color},
             {{box.right(), box.bottom()}, {1, 1}, color},
             {{box.left(), box.top()}, {0, 0}, color},
             {{box.right(), box.top()}, {1, 0}, color}}};
}

/// How triangles are painted. It only borrows: the renderer takes what it needs during the draw call.
struct Material {
    /// Null paints the vertex colours alone.
    Texture* texture = nullptr;
    BlendFunc blend;
    /// Null multiplies the texture by the vertex colours.
    const ProgramState* program = nullptr;
    float globalZ = 0;
};

}  // namespace glim
