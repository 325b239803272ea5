/*
 * Works the photo album by touch: one routine makes a photo, the other hangs it.
 */
#include "play/routines/Album.h"

#include <fmt/core.h>

namespace glim {

void keepPhoto(Child& child) {
    child.tap("button/camera.png");
    child.tap("togame");
    child.wait(1.5);
    child.tap("cancel");
    child.wait(1);
}

void hangPhoto(Child& child, int number, int slot) {
    // Slot 1 gives "pho", slot 3 gives "pho3".
    const std::string frame = slot == 1 ? "pho" : fmt::format("pho{}", slot);
    child.put(fmt::format("alter_{}_icon.png", number), Child::middleOf(frame));
    child.wait(0.5);
}

}  // namespace glim
