#pragma once

#include "scenes/p007/PieStep.h"

namespace glim {

class DecorationLayer;
class MenuItem;
class ScrollDoubleLayer;

/// The child decorates the pie from a menu, for as long as she likes. The next button ends it.
class DecorationStep : public PieStep {
public:
    using PieStep::PieStep;

    void start();
    /// Hides the decorations that have been thrown away and are still flying.
    void hideDiscarded();

private:
    void setUpMenu();
    void onItemTapped(MenuItem& item);
    bool onItemDragged(MenuItem& item, const QFTouchEvent& event);
    void onItemDropped(MenuItem& item, const QFTouchEvent& event);
    void addDeco(const MenuItem& item);
    void showNext();

    DecorationLayer* m_decorations = nullptr;
    ScrollDoubleLayer* m_menu = nullptr;
    bool m_nextIsShown = false;
};

}  // namespace glim
