#pragma once

#include <string>

namespace glim {

class RenderTexture;
class Texture;

// What the child makes in a workshop reaches the show that follows as pictures in the writable folder.
inline constexpr const char* kBagPicture = "bag.png";
inline constexpr const char* kLeftWingPicture = "wingleft.png";
inline constexpr const char* kRightWingPicture = "wingright.png";

/// A failure, of which a null picture is one, is logged and leaves no picture: an earlier one must not pass for it.
bool saveCraftedPicture(const RenderTexture* picture, const std::string& name);
/// Null when there is none.
Texture* loadCraftedPicture(const std::string& name);

}  // namespace glim
