#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace glim {

class Node;
class Texture;

// What the child makes in a workshop reaches the scene that follows as pictures in the writable folder.
inline constexpr const char* kBagPicture = "bag.png";
inline constexpr const char* kLeftWingPicture = "wingleft.png";
inline constexpr const char* kRightWingPicture = "wingright.png";
inline constexpr const char* kPiePicture = "p007_food.png";

/// Saves a picture of `craft` on a clear ground. `parentToPicture` leads from its parent's space into the picture.
/// A failure is logged and leaves no picture: an earlier one must not pass for it.
bool saveCraftedPicture(Node& craft, const Transform& parentToPicture, Size size, const std::string& name);
/// The picture's path; empty when there is none.
std::string findCraftedPicture(const std::string& name);
/// Null when there is none.
Texture* loadCraftedPicture(const std::string& name);

}  // namespace glim
