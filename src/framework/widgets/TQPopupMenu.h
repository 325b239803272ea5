#pragma once

#include "framework/widgets/TQToolbar.h"

namespace glim {

/// A toolbar whose main button unfolds a horizontal and a vertical row towards the middle of the screen.
/// The "fixed" buttons of a row stay beside the main button while the menu is closed.
class TQPopupMenu : public TQToolbar {
public:
    static TQPopupMenu* create(TouchCallback onButtonClick);

    /// While the menu is open it shows its picture's "_opened" variant.
    QFButton* setMainButton(std::string_view file, float x, float y, int tag, float scale = 1,
                            std::string_view separator = {}, std::string_view suffix = {}, int zOrder = 0,
                            int touchPriority = 0);
    void setMainButtonTag(int tag);

    QFButton* addHorizontalButton(std::string_view file, int tag, float scale = 1, std::string_view separator = {},
                                  std::string_view suffix = {}, int touchPriority = 0);
    QFButton* addVerticalButton(std::string_view file, int tag, float scale = 1, std::string_view separator = {},
                                std::string_view suffix = {}, int touchPriority = 0);
    QFButton* addFixedHorizontalButton(std::string_view file, int tag, float scale = 1, std::string_view separator = {},
                                       std::string_view suffix = {}, int touchPriority = 0);
    QFButton* addFixedVerticalButton(std::string_view file, int tag, float scale = 1, std::string_view separator = {},
                                     std::string_view suffix = {}, int touchPriority = 0);
    QFButton* setVerticalMoreGameButton(std::string_view file, int tag, float scale = 1,
                                        std::string_view separator = {}, std::string_view suffix = {},
                                        int touchPriority = 0);
    /// An open menu closes first.
    void removeItem(int tag);

    /// A tag without a button leaves no gap.
    void setHorizontalButtonTags(std::vector<int> tags);
    void setVerticalButtonTags(std::vector<int> tags);
    int getHorizontalButtonCount() const { return static_cast<int>(m_horizontal.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(m_vertical.tags.size()); }
    /// -1 when the tag is not in the list.
    static int getTagIndex(const std::vector<int>& tags, int tag);

    void setButtonSpace(int points) { m_buttonSpace = points; }
    int getButtonSpace() const { return m_buttonSpace; }
    /// Lets any touch beside the buttons close the menu, and go on to whatever lies under it.
    void setAutoCloseMenu(bool on) { m_autoCloseMenu = on; }
    bool isAutoCloseMenu() const { return m_autoCloseMenu; }
    void setOpenMenuCallBack(Callback callback) { m_onOpenMenu = std::move(callback); }
    void setCloseMenuCallBack(Callback callback) { m_onCloseMenu = std::move(callback); }

    /// With `report`, the click callback hears of it as a click on the main button that no finger made.
    void openMenu(bool report);
    void closeMenu(bool report, bool immediate);
    void toggleMenu(bool report);
    bool isOpened() const { return m_opened; }
    void refreshMainItem();

    void onMenuButtonClick(Node* node, QFTouchEvent* event) override;
    void onEnter() override;

protected:
    friend Factory;
    explicit TQPopupMenu(TouchCallback onButtonClick);

private:
    struct Row {
        Vec2 axis;
        std::vector<int> tags;
        std::vector<int> fixedTags;
    };

    QFButton* getMainButton() const { return getButtonByTag(m_mainButtonTag); }
    Vec2 stepOf(const Row& row, const Node& mainButton) const;
    void unfold(const Row& row);
    void fold(const Row& row, bool immediate);
    void foldRows(bool immediate);
    void reportMainButton();

    Row m_horizontal{.axis = {1, 0}};
    Row m_vertical{.axis = {0, 1}};
    Callback m_onOpenMenu;
    Callback m_onCloseMenu;
    Size m_mainButtonSize;
    int m_mainButtonTag = kMenuButtonTag;
    int m_buttonSpace = 10;
    bool m_opened = false;
    bool m_autoCloseMenu = false;
};

}  // namespace glim
