#pragma once

#include "framework/QFLayer.h"

namespace glim {

class QFLayerJson;

/// What the player sees of a scene switch. It takes every touch, and keeps its timing even without its layout.
class Curtain : public QFLayer {
public:
    /// It waits just above the window.
    static Curtain* create(bool showsAppIcon) { return make<Curtain>(showsAppIcon); }
    explicit Curtain(bool showsAppIcon);

    void lower(Callback onDown);
    void raise(Callback onUp);

private:
    void dress(bool showsAppIcon);

    Node* m_cloth = nullptr;
    QFLayerJson* m_layout = nullptr;
};

}  // namespace glim
