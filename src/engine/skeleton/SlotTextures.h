#pragma once

#include <string>

namespace glim {

class Texture;

// The slot texture registry lets a texture that exists only in memory stand in for a picture file, in a slot or as an
// atlas page. It keeps no texture alive. Main thread only.

/// A name that is taken keeps its texture.
void _addSlotAttachmentTexture(const std::string& name, Texture* texture);
Texture* _getSlotAttachmentTexture(const std::string& name);
void _removeSlotAttachmentTexture(const std::string& name);
void _clearSlotAttachmentTexture();

/// The texture registered under the name, else the file of that name through the texture cache; null when there is
/// neither.
Texture* findSlotTexture(const std::string& name);

}  // namespace glim
