#pragma once

namespace glim {

/// The tags by which the widgets know their special buttons.
enum WidgetTag {
    kMenuButtonTag = 3101,
    kMusicButtonTag = 3102,
    /// The first choice of the back key.
    kBackButtonTag = 3103,
    /// Its last choice, and the close button of the snapshot preview.
    kCloseButtonTag = 3104,
    /// On a toolbar, its choice between those two.
    kSecondBackButtonTag = 3105,
};

}  // namespace glim
