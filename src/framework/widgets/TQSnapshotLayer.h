#pragma once

#include "framework/QFButton.h"
#include "framework/QFLayer.h"
#include "framework/widgets/WidgetTags.h"

namespace glim {

/// Shows a photo that was just taken, after a flash, in a frame with a close button and a row of others.
/// It takes every touch while it is up, and the back key closes it.
class TQSnapshotLayer : public QFLayer {
public:
    /// Null when the frame's picture cannot be had.
    static TQSnapshotLayer* create(TouchCallback onButtonClick);
    void setOnButtonClick(TouchCallback callback) { m_onButtonClick = std::move(callback); }

    /// `kCloseButtonTag` makes the close button. A row button that is hidden when the layer first enters the stage
    /// stays hidden.
    QFButton* addButton(std::string_view file, int tag, float scale = 1, float x = 0, float y = 0,
                        std::string_view separator = {}, std::string_view suffix = {}, int touchPriority = 0);

    /// These make a new last screen capture and show it. A rectangle of width 0 means the whole visible area.
    void snapShow(Node* node, const Rect& rect, bool flash, bool framePixels);
    void snapShow(Node* node, bool flash, bool framePixels) { snapShow(node, Rect(), flash, framePixels); }
    void snapShow(const std::string& imageFile, bool flash);
    /// Does nothing without a texture.
    void show(Texture* texture, bool flash);
    /// With `report`, the click callback hears of it as a click on the close button that no finger made.
    void hide(bool report);

    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    /// The frame's scale across a portrait window, and up a landscape one. By default it fills the window.
    void setScaleToWidth(float scale) { m_scaleToWidth = scale; }
    void setScaleToHeight(float scale) { m_scaleToHeight = scale; }
    Sprite* getSnapshotSprite() const { return m_snapshotSprite; }

    void onEnter() override;

protected:
    friend Factory;
    TQSnapshotLayer(Sprite& frame, TouchCallback onButtonClick);

private:
    void onButtonClick(Node* node, QFTouchEvent* event);
    void layOutPortrait();
    void layOutLandscape();
    void layOutButtonRow();
    void shrinkToWindow();

    Ref<Sprite> m_frameSprite;
    Ref<Sprite> m_snapshotSprite;
    Ref<Sprite> m_flashSprite;
    Ref<QFButton> m_closeButton;
    std::vector<Ref<QFButton>> m_buttons;
    TouchCallback m_onButtonClick;
    float m_scaleToWidth;
    float m_scaleToHeight;
    bool m_saveVisibleOnEnter = true;
};

}  // namespace glim
