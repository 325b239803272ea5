#pragma once

namespace glim {

class Attachment;
class Image;
class Skeleton;
class Texture;
struct Slot;

/// Shows the whole texture in the slot, at the place and size of its setup picture, or else of the one it shows.
/// A slot with neither stays empty.
void replaceSlotImage(const Skeleton& skeleton, Slot& slot, Texture& texture, bool upsideDown);

/// Overwrites the attachment's region of its page with the image, stretched to fit; null clears the region.
bool repaintAttachment(const Attachment& attachment, const Image* image);

}  // namespace glim
