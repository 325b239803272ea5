#pragma once

#include "app/Side.h"
#include "framework/QFLayer.h"

namespace glim {

class QFScrollLayer;
class QFSprite;

/// All that is seen of an item menu: the boards behind its columns and its toggle, which slide in and out together.
class MenuPanel : public QFLayer {
public:
    /// Starts out of view, beside a parent of its own size. Null when the layout is missing.
    static MenuPanel* create(int columns, Side side) { return makeWithInit<MenuPanel>(columns, side); }

    /// How high on the screen the layout has the panel's middle.
    float getLayoutY() const { return m_layoutY; }
    QFSprite* getItemsBoard() const { return m_itemsBoard; }
    /// Null in a menu of one column.
    QFSprite* getTabsBoard() const { return m_tabsBoard; }
    /// The board's arrows will show in which directions the list has more.
    void mount(QFScrollLayer* list, QFSprite& board);

    void slideIn(bool animated, float delay);
    void slideOut(bool animated, bool fully, float delay);

    void update(float seconds) override;

private:
    struct Column {
        QFScrollLayer* list;
        Node* moreAbove;
        Node* moreBelow;
    };

    friend struct Factory;
    using QFLayer::init;
    bool init(int columns, Side side);

    /// The position that lies a share of the panel's width outside its home.
    Vec2 outBy(float share) const;
    void toggle();

    QFSprite* m_itemsBoard = nullptr;
    QFSprite* m_tabsBoard = nullptr;
    QFSprite* m_toggle = nullptr;
    std::vector<Column> m_columns;
    Side m_side = Side::Right;
    float m_layoutY = 0;
    bool m_open = false;
};

}  // namespace glim
