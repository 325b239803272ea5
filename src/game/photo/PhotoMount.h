#pragma once

#include "engine/core/Geometry.h"

namespace glim {

class RenderTexture;
class Sprite;
class Texture;

/// The photo, scaled to cover `mask` and cut to its shape. It joins the mask's parent in the mask's place, `zAboveMask`
/// over the mask's z, and the mask is hidden. Null when there is no room for such a picture.
RenderTexture* mountPhoto(Texture& photo, Sprite& mask, int zAboveMask = 0);

/// The whole photo in the middle of a transparent picture of `size`.
RenderTexture* createThumbnail(Texture& photo, Size size);

}  // namespace glim
