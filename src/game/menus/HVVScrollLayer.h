#pragma once

#include "list/QFVScrollLayer.h"

namespace glim {

/// A vertical list that keeps its items packed from the top while they come and go.
class HVVScrollLayer : public QFVScrollLayer {
public:
    static HVVScrollLayer* create() { return makeWithInit<HVVScrollLayer>(); }

    /// Shows and enables every item, each in its place. The one at `jumpIndex` is there at once in any case.
    void refreshCoordinate(bool animated, int jumpIndex = -1);
    /// An item that is in the list already only shows again.
    void insertItem(int index, QFScrollItem* item, ListCallback onDone);
    /// Fades the item away. Unless it is taken out it keeps its place, and `onDone` is not called.
    void removeItem(QFScrollItem* item, bool animated, bool takeOut, ListCallback onDone = {});

private:
    void measureLater(ListCallback onDone);
};

}  // namespace glim
