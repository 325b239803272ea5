#pragma once

#include "list/QFScrollLayer.h"

namespace glim {

/// A list whose items run from left to right.
class QFHScrollLayer : public QFScrollLayer {
public:
    QFHScrollLayer() : QFScrollLayer({.horizontal = true}) {}
    static QFHScrollLayer* create() { return makeWithInit<QFHScrollLayer>(); }
};

}  // namespace glim
