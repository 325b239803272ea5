#pragma once

#include "engine/core/Callback.h"

namespace glim {

class MenuItem;
class PBase;
class ScrollLayer;
class Wings;

/// The shape of the wings is chosen by a tap in the menu, or by dragging it onto them, as often as the child likes.
class WingStyleStep {
public:
    WingStyleStep(PBase& scene, Wings& wings, Callback onFirstChoice)
        : m_scene(scene), m_wings(wings), m_onFirstChoice(std::move(onFirstChoice)) {}

    /// False when the menu cannot be had.
    bool prepare();
    void begin();
    void end();

private:
    void drop(MenuItem& item);
    void noteChoice() { notify(std::exchange(m_onFirstChoice, {})); }

    PBase& m_scene;
    Wings& m_wings;
    Callback m_onFirstChoice;
    /// Null when the step is over.
    ScrollLayer* m_menu = nullptr;
};

}  // namespace glim
