#pragma once

#include "framework/QFButton.h"
#include "framework/QFLayer.h"
#include "framework/widgets/WidgetTags.h"

namespace glim {

/// Buttons that report to one callback, and the game's only receiver of the back and menu keys.
///
/// Every bar that is shown hears a key, the frontmost first; the first that acts takes the press from all the others.
class TQToolbar : public QFLayer {
public:
    static TQToolbar* create(TouchCallback onButtonClick);
    /// A bar without buttons: the way to give anything on the screen a back-key handler.
    static TQToolbar* createBackKey(Callback onBackKey);
    /// For every bar.
    static void setBackKeyEnabled(bool enabled);

    /// The separator and suffix name the pressed picture. The button tagged `kMusicButtonTag` switches all sound.
    QFButton* addButton(std::string_view file, float x, float y, int tag, float scale = 1,
                        std::string_view separator = {}, std::string_view suffix = {}, int zOrder = 0,
                        int touchPriority = 0);
    QFButton* getButtonByTag(int tag) const;

    /// Runs on the back key, also after the key has clicked one of the bar's buttons.
    void setOnBackKey(Callback callback) { m_onBackKey = std::move(callback); }
    /// Lets the back key click a hidden button.
    void setInvisibleBackKey(bool on) { m_invisibleBackKey = on; }

    /// Takes effect at the next `musicButtonStatus`; an empty name stands for the default picture.
    void setMusicButtonFile(std::string_view onFile, std::string_view offFile);
    /// Brings the music button's picture in step with the stored mute switch.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    virtual void onMenuButtonClick(Node* node, QFTouchEvent* event);
    void onEnter() override;

protected:
    friend Factory;
    explicit TQToolbar(TouchCallback onButtonClick);

private:
    QFButton* findBackButton() const;
    void onBackKey();

    std::string m_musicOnFile;
    std::string m_musicOffFile;
    TouchCallback m_onButtonClick;
    Callback m_onBackKey;
    bool m_invisibleBackKey = false;
};

}  // namespace glim
