#pragma once

#include "support/Child.h"

namespace glim {

/// In the dressing room: puts on the second item of every category, the wings by a drag and the rest by taps.
void dressYonna(Child& child);

/// The same, and home to the map. There are no stars to be won, so it gives 0.
int playDressUp(Child& child);

}  // namespace glim
