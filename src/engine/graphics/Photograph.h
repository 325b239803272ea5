#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace glim {

/// A texture of a picture from outside the game, which is scaled down if the device cannot hold it. The file is read
/// afresh each time. Null, and one log line, when it is no usable PNG or JPEG.
Ref<Texture> loadPhotograph(const std::string& path);

}  // namespace glim
