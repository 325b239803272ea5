#pragma once

#include "engine/timeline/Track.h"
#include "scenefile/LayoutJson.h"

namespace glim {

/// One entry of a layout's "Timelines". A track of an unknown property has no keys.
Track readTrack(LayoutJson track);

}  // namespace glim
