#pragma once

#include "engine/graphics/Texture.h"

namespace glim {

/// A picture that is part of a texture.
struct SpriteFrame {
    Ref<Texture> texture;
    /// In pixels from the texture's top left corner; the size is that of the upright picture.
    Rect rect;
    /// The picture lies in the texture turned a quarter clockwise.
    bool rotated = false;
    /// The picture's size before its transparent margins were trimmed.
    Size originalSize;
    /// Where the bottom left corner of the trimmed picture lies in the untrimmed one.
    Vec2 offset;

    /// The texture coordinate of a point given as fractions of the trimmed picture, from its bottom left corner.
    Vec2 texCoordAt(Vec2 fraction) const {
        const Vec2 inside = rotated ? Vec2(fraction.y * rect.height, fraction.x * rect.width)
                                    : Vec2(fraction.x * rect.width, (1 - fraction.y) * rect.height);
        const Size whole = texture->getSize();
        return {(rect.x + inside.x) / whole.width, (rect.y + inside.y) / whole.height};
    }
};

}  // namespace glim
