#pragma once

#include "support/Child.h"

namespace glim {

/// Takes a photo with the scene's camera button, keeps it in the game's album, and closes the dialog.
void keepPhoto(Child& child);
/// In the album: drags the recent photo of that number onto the frame of that slot, both from 1 to 5.
void hangPhoto(Child& child, int number, int slot);

}  // namespace glim
