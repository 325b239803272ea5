#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace glim {

class Image;

/// Works on an image's pixels in place. Rows count from the first in memory, and pixels must lie inside the image.
namespace QFGraphics {

void blendAlpha(Image* image);
/// Undoes `blendAlpha`; a channel above its alpha becomes 255.
void unblendAlpha(Image* image);

Color4 getImagePointColor(const Image* image, int x, int y);
void getImagePointColor(const Image* image, int x, int y, Color4& out);
void setImagePointColor(Image* image, int x, int y, Color4 color);

/// Floods outwards from `point`, never diagonally, up to the image's one-pixel frame and the pixels whose summed
/// channel differences from a boundary colour are within `tolerance`.
void fillColor(Image* image, Vec2 point, Color4 fill, const std::vector<Color4>& boundaries, int tolerance);
void fillColor(Image* image, Vec2 point, Color4 fill, Color4 boundary, int tolerance);
/// A step of the flood: pushes the right end of each fillable run between two columns of a row.
void searchNewSeed(const Image* image, std::vector<Vec2>& seeds, int left, int right, int row, Color4 fill,
                   const std::vector<Color4>& boundaries, int tolerance);

}  // namespace QFGraphics
}  // namespace glim
