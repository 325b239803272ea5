#pragma once

#include "app/GameNumber.h"
#include "framework/QFLayer.h"

namespace glim {

class TQModalDialog;

/// A developer's menu that jumps to any scene. The game offers it only with `DEBUG_APP`.
class TestGameMenu : public QFLayer {
public:
    /// Opens it in a dialog over the running scene.
    static void show();
    bool init() override;

private:
    void onMenuItemClick(GameNumber number);
    void onMenuItemBackClick();

    Weak<TQModalDialog> m_dialog;
};

}  // namespace glim
