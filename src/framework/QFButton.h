#pragma once

#include "framework/QFSpriteImageView.h"

namespace glim {

class Label;

/// An image view that sounds and moves when it is clicked, can beckon while it waits, and can carry a title.
/// Its animations are multiples of its saved scale, which it takes each time it has entered the stage.
class QFButton : public QFSpriteImageView {
public:
    enum class ClickAniType {
        None,
        /// Further clicks are dropped while the bounce runs.
        Bounce,
        /// Squashes under the finger and springs back.
        Squash,
    };
    enum class NormalAniType { None, Bounce, Breathe, Squash };

    QFButton();
    static QFButton* create() { return makeWithInit<QFButton>(); }
    /// A picture that cannot be had is logged and gives an empty button.
    static QFButton* create(std::string_view file);

    /// For the buttons that are made from now on.
    static void setDefaultClickAniType(ClickAniType type);
    static void setDefaultNormalAniType(NormalAniType type);
    static void setDefaultClickSoundName(std::string_view key);

    QFButton* setClickAniType(ClickAniType type);
    ClickAniType getClickAniType() const { return m_style.clickAniType; }
    QFButton* setNormalAniType(NormalAniType type);
    NormalAniType getNormalAniType() const { return m_style.normalAniType; }
    /// The key of a registered effect; empty for silence.
    void setClickSoundName(std::string_view key) { m_style.clickSoundName = key; }
    const std::string& getClickSoundName() const { return m_style.clickSoundName; }

    void playNormalAni();
    void playJumpAni();
    /// False while the last bounce still runs.
    bool playClickAniScale();

    /// An empty text hides the title. It is centred once, when it is made.
    void setTitle(std::string_view text);
    /// These two do nothing when there is a title already.
    void setTitle(std::string_view text, std::string_view fontFile, float fontSize, Color3 color);
    void setTitleSystemFont(std::string_view text, std::string_view fontName, float fontSize, Color3 color);
    void setTitleFont(std::string_view fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(Color3 color);
    Label* getTitleControl() const;

    void onEnterTransitionDidFinish() override;
    void doEventClick(Node* node, QFTouchEvent* event) override;
    bool doEventTouchAble(Node* node, QFTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QFTouchEvent* event) override;
    void doEventTouchEnded(Node* node, QFTouchEvent* event) override;

private:
    /// Also the service that holds the defaults.
    struct Style {
        ClickAniType clickAniType = ClickAniType::None;
        NormalAniType normalAniType = NormalAniType::None;
        std::string clickSoundName;
    };

    bool squashes() const { return m_style.clickAniType == ClickAniType::Squash; }
    void squash();
    void springBack();
    void slideOff();
    Label& checkLabelControl();
    void adoptTitle(Label* label, Color3 textColor);

    Style m_style;
    Ref<Label> m_titleControl;
    bool m_pressed = false;
};

}  // namespace glim
