#pragma once

#include "list/QFScrollLayer.h"

namespace glim {

/// A list whose items run from top to bottom.
class QFVScrollLayer : public QFScrollLayer {
public:
    QFVScrollLayer() : QFScrollLayer({.horizontal = false}) {}
    static QFVScrollLayer* create() { return makeWithInit<QFVScrollLayer>(); }
};

}  // namespace glim
