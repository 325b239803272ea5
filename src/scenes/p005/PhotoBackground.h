#pragma once

#include <string>

#include "framework/QFSprite.h"

namespace glim {

class PBase;
class TQModalDialog;

/// What the group stands in front of: one of the game's pictures, or a photo from the device.
class PhotoBackground {
public:
    /// `onChanged` runs whenever another background has come into view.
    PhotoBackground(PBase& scene, Callback onChanged) : m_scene(scene), m_onChanged(std::move(onChanged)) {}

    void showPicture(const std::string& file);
    /// Lets the player choose between the camera and the album.
    void selectBgFromDevice();

private:
    TQModalDialog* createSourceDialog();
    /// An empty path, which is a cancel, and a file that is no picture both change nothing.
    void showPhoto(const std::string& path);
    void announceChange();

    PBase& m_scene;
    Callback m_onChanged;
    QFSprite* m_photoSprite = nullptr;
    TQModalDialog* m_photoDialog = nullptr;
};

}  // namespace glim
