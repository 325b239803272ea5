#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace glim {

/// One of the three shapes in which photo frames come. Layout nodes carry its suffix.
struct PhotoShape {
    std::string_view suffix;
    float aspect;
};

inline constexpr std::array<PhotoShape, 3> kPhotoShapes{{{"ipad", 1.3333334f}, {"iphone5", 1.775f}, {"iphone4", 1.5f}}};

/// The suffix of the shape that is nearest to the window's.
inline std::string photoShapeFor(Size window) {
    const auto misfit = [&](const PhotoShape& shape) { return std::abs(shape.aspect - window.width / window.height); };
    PhotoShape best = kPhotoShapes.front();
    for (const PhotoShape& shape : kPhotoShapes) {
        if (misfit(shape) < misfit(best)) best = shape;
    }
    return std::string(best.suffix);
}

}  // namespace glim
