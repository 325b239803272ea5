#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace glim {

class Node;
class ParticleSystem;

namespace QFUtils {

/// Adds the effect to `parent` under the file's name: at `position`, or in the middle of the parent's content.
/// Null when the file cannot be had.
ParticleSystem* playParticle(const std::string& plist, Node* parent, int zOrder, bool autoRemove, bool centerInParent,
                             Vec2 position = {}, float scale = 1, float rotation = 0);

}  // namespace QFUtils
}  // namespace glim
