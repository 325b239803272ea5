#pragma once

#include <string>

#include "framework/QFLayer.h"
#include "game/progress/HandOver.h"

namespace glim {

class QFLayerJson;
class QFSprite;
class RenderTexture;
class Texture;
class TQModalDialog;

/// The dialog that shows the last screen capture in a frame, and offers to keep it or send it.
class SavePhotoLayer : public QFLayer {
public:
    /// Opens above everything on the stage. Null when its layout is missing; `closed` is then not called.
    static SavePhotoLayer* show(Callback closed);

    /// News for the main map's album icon.
    static void setSavedPhotos(bool saved) { handOver().savedPhotos = saved; }
    static bool isSavedPhotos() { return handOver().savedPhotos; }

    static void contestAlterClicked(int code, const std::string& answer);

private:
    friend struct Factory;
    using QFLayer::init;
    bool init(Callback closed);
    bool chooseFrame();
    bool initAlbumIcon();
    void initButtonsClickEvent();
    void initIconRender(Texture& capture);

    void saveToDeviceAlbum();
    void saveToGameAlbum();
    void playPhotoIntoAlbumAni();

    QFLayerJson* m_layout = nullptr;
    TQModalDialog* m_dialog = nullptr;
    /// The mask of the frame's shape.
    QFSprite* m_frame = nullptr;
    QFSprite* m_albumIcon = nullptr;
    /// The thumbnail that is saved beside the photo and flies into the album icon; null without a capture.
    RenderTexture* m_icon = nullptr;
};

}  // namespace glim
