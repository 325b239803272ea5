#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace glim {

constexpr Color4F operator*(Color4F a, Color4F b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

constexpr Color4F mix(Color4F from, Color4F to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// The vertex colour for a tint that is not premultiplied. One that glows has light but no alpha: under the normal
/// blend it adds to what is there, and so shares a batch with what does not.
constexpr Color4 toVertexColor(Color4F tint, bool glows) {
    return toBytes({tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, glows ? 0 : tint.a});
}

}  // namespace glim
