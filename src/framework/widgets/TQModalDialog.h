#pragma once

#include "framework/QFLayer.h"
#include "framework/widgets/WidgetTags.h"

namespace glim {

enum class TQModalDialogAnimationType { SameAsShown = -1, Pop = 1, EaseBack = 2 };

/// Makes any framework node modal: it darkens the window, takes every touch beside the content, pops the content in
/// and out, and answers the back key. It is hidden until `show`.
class TQModalDialog : public QFLayer {
public:
    using DialogCallback = std::function<void(TQModalDialog*)>;

    /// Null without content.
    static TQModalDialog* create(QFBase* content, bool removeAfterClose);

    /// Does nothing while the dialog is visible.
    void show(TQModalDialogAnimationType type);
    void show(int type) { show(static_cast<TQModalDialogAnimationType>(type)); }
    /// Does nothing while the content is disabled: before the first show, and during a close.
    void close(TQModalDialogAnimationType type = TQModalDialogAnimationType::SameAsShown);
    void close(int type) { close(static_cast<TQModalDialogAnimationType>(type)); }
    /// Calls the click callback of the content's back or close button, and closes when there is none.
    void invokeOrClose();

    /// False also lets the touches beside the content through.
    void setClickOutsideClose(bool on);
    void setOnClickOutside(TouchCallback callback) { setOnClick(std::move(callback)); }
    /// On by default.
    void setKeyEscapeClose(bool on);
    /// Runs when closing starts.
    void setOnDialogClose(DialogCallback callback) { m_onDialogClose = std::move(callback); }
    void setOnDialogShown(DialogCallback callback) { m_onDialogShown = std::move(callback); }
    void setMaskOpacity(std::uint8_t opacity) { m_maskOpacity = opacity; }
    void setMaskDuration(float seconds) { m_maskDuration = seconds; }

    bool isShowing() const { return isVisible(); }
    /// Visible, and the content has finished popping in.
    bool isShown() const { return isVisible() && m_shown; }
    Node* getContentNode() const { return m_contentNode; }

    bool touchBegan(const Touch& touch) override;

protected:
    friend Factory;
    TQModalDialog(QFBase& content, bool removeAfterClose);

    virtual void doShowAnimation(TQModalDialogAnimationType type);
    virtual void doCloseAnimation(TQModalDialogAnimationType type);
    virtual void onDialogShown();
    virtual void doEventClosed();

private:
    void fitMaskToWindow();
    void fadeMaskTo(std::uint8_t opacity);
    void doCloseHide();
    QFBase* findCloseButton() const;

    QFBase& m_content;
    Ref<Node> m_contentNode;
    Ref<Node> m_maskLayer;
    Ref<Node> m_backKeyBar;
    DialogCallback m_onDialogClose;
    DialogCallback m_onDialogShown;
    TQModalDialogAnimationType m_animationType = TQModalDialogAnimationType::Pop;
    float m_maskDuration = 0.5f;
    std::uint8_t m_maskOpacity = 150;
    bool m_removeAfterClose;
    bool m_shown = false;
};

}  // namespace glim
