/*
 * Works out a picture's four corners once, in its bone's space, so that each later request needs
 * just the bone's transform.
 */
#include "engine/skeleton/Attachment.h"

namespace glim {

Attachment::Attachment(AtlasRegion region, const Placement& placement, Size size, bool upsideDown)
    : m_region(std::move(region)), m_placement(placement), m_size(size) {
    const float right = size.width / 2;
    // A negative top swaps the upper and lower corners: at a height of 20, "top left" lies at y =
    // -10.
    const float top = (upsideDown ? -size.height : size.height) / 2;
    const Transform toBone = placement.toTransform();
    m_corners = {toBone.apply(Vec2{-right, -top}), toBone.apply(Vec2{right, -top}), toBone.apply(Vec2{-right, top}),
                 toBone.apply(Vec2{right, top})};
}

Attachment::Corners Attachment::getCorners(const Transform& bone) const {
    return {bone.apply(m_corners[0]), bone.apply(m_corners[1]), bone.apply(m_corners[2]), bone.apply(m_corners[3])};
}

}  // namespace glim
