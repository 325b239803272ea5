/*
 * Cuts blank margins off a textured quad so that fewer pixels are painted. The part of the texture
 * that the quad shows becomes a box in pixels, the coverage shrinks that box, and the corners then
 * move in position and texture coordinate by the same share, so that the rest of the picture stays
 * in place.
 */
#include "engine/graphics/Trimming.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Coverage.h"
#include "engine/graphics/Texture.h"

namespace glim {
namespace {

/// In square points. A particle is sooner painted than looked at.
constexpr float kSmallestAreaWorthTrimming = 64 * 64;
constexpr float kRoundingPoints = 0.01f;

/// True for a parallelogram of one colour that shows an upright or mirrored box from within its texture.
bool isPlain(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const auto fits = [color = a.color](const Vertex& corner) {
        const Vec2 at = corner.texCoord;
        return corner.color == color && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
    };
    // Opposite corners must differ in both texture coordinates, since trimBlankMargins divides by
    // those differences. The last test, a + d = b + c, is what makes the shape a parallelogram.
    return std::ranges::all_of(quad, fits) && a.texCoord.x != d.texCoord.x && a.texCoord.y != d.texCoord.y &&
           b.texCoord == Vec2{d.texCoord.x, a.texCoord.y} && c.texCoord == Vec2{a.texCoord.x, d.texCoord.y} &&
           (a.position + d.position - b.position - c.position).length() < kRoundingPoints;
}

Rect pixelsBetween(Vec2 a, Vec2 b, Size texture) {
    return {std::min(a.x, b.x) * texture.width, std::min(a.y, b.y) * texture.height,
            std::abs(a.x - b.x) * texture.width, std::abs(a.y - b.y) * texture.height};
}

}  // namespace

std::optional<Quad> trimBlankMargins(const Quad& quad, const Texture& texture) {
    const Vertex& origin = quad.front();
    const Vec2 across = quad[1].position - origin.position;
    const Vec2 up = quad[2].position - origin.position;
    // The cross product gives the area even of a turned or slanted quad: sides (100, 0) and (0,
    // 50) give 5000, enough to go on.
    const float area = std::abs(across.x * up.y - across.y * up.x);
    if (!texture.getCoverage() || area < kSmallestAreaWorthTrimming || !isPlain(quad)) return quad;

    const Size size = texture.getSize();
    const Rect whole = pixelsBetween(origin.texCoord, quad.back().texCoord, size);
    const auto kept = texture.getCoverage()->trim(whole);
    if (!kept) return std::nullopt;

    const Vec2 span = quad.back().texCoord - origin.texCoord;
    Quad trimmed = quad;
    for (Vertex& corner : trimmed) {
        const Vec2 to{std::clamp(corner.texCoord.x * size.width, kept->left(), kept->right()) / size.width,
                      std::clamp(corner.texCoord.y * size.height, kept->bottom(), kept->top()) / size.height};
        const Vec2 shift = to - corner.texCoord;
        // If x coordinates run from 0 to 1 and the kept box starts at 0.2, the left corners move
        // by 0.2 of across. In a mirrored quad shift and span both change sign, so corners still
        // move inwards.
        corner.position += across * (shift.x / span.x) + up * (shift.y / span.y);
        corner.texCoord = to;
    }
    return trimmed;
}

}  // namespace glim
