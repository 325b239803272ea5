#pragma once

#include <array>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Placement.h"

namespace glim {

/// A picture that a slot can show: a region stretched to `size` and centred on `placement`, in the space of the slot's
/// bone.
class Attachment {
public:
    /// Bottom left, bottom right, top left, top right.
    using Corners = std::array<Vec2, 4>;

    Attachment(AtlasRegion region, const Placement& placement, Size size, bool upsideDown = false);

    const AtlasRegion& getRegion() const { return m_region; }
    const Placement& getPlacement() const { return m_placement; }
    Size getSize() const { return m_size; }
    /// Where the picture's corners land when its bone has this transform.
    Corners getCorners(const Transform& bone) const;

private:
    AtlasRegion m_region;
    Placement m_placement;
    Size m_size;
    Corners m_corners;
};

}  // namespace glim
