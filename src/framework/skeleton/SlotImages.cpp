/*
 * Changes what a slot shows in two ways: by giving the slot a replacement attachment of its own,
 * or by writing new pixels into the atlas page. The second shows in everything drawn from that
 * region.
 */
#include "framework/skeleton/SlotImages.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/skeleton/Skeleton.h"

namespace glim {
namespace {

/// Gives each pixel of `to` the nearest one of `from`.
void stretch(const Image& from, Image& to) {
    for (int y = 0; y < to.getHeight(); ++y) {
        // Sampling at pixel centres keeps the result even: 2 rows stretched to 4 are read as 0, 0,
        // 1, 1.
        const int row = (2 * y + 1) * from.getHeight() / (2 * to.getHeight());
        for (int x = 0; x < to.getWidth(); ++x) {
            to.at(x, y) = from.at((2 * x + 1) * from.getWidth() / (2 * to.getWidth()), row);
        }
    }
}

}  // namespace

void replaceSlotImage(const Skeleton& skeleton, Slot& slot, Texture& texture, bool upsideDown) {
    const Attachment* model = skeleton.findAttachment(slot.data->setupAttachment);
    if (!model) model = skeleton.getAttachment(slot);
    if (!model) return;

    // The texture becomes a page of its own with one region covering it, while the model supplies
    // placement and size.
    const AtlasRegion whole{std::make_shared<AtlasPage>(&texture), {Vec2(), texture.getSize()}};
    slot.replacement = Attachment(whole, model->getPlacement(), model->getSize(), upsideDown);
}

bool repaintAttachment(const Attachment& attachment, const Image* image) {
    const auto& [page, pixels] = attachment.getRegion();
    Texture* texture = page->getTexture();
    if (!texture || (image && image->isEmpty())) return false;
    // A region larger than its page is refused before a patch is allocated for it.
    if (pixels.width > texture->getSize().width || pixels.height > texture->getSize().height) return false;

    Image patch(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Without an image the patch is written as it was created, which clears the region.
    if (image) stretch(*image, patch);
    return texture->write(patch, static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

}  // namespace glim
