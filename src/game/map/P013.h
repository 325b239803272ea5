#pragma once

#include "game/base/SceneOf.h"

namespace glim {

/// The welcome screen: the title, a play button that leads to the map, and the buttons for grown-ups.
class P013 : public SceneOf<P013, GameNumber::P013Welcome> {
public:
    static constexpr std::string_view kLayout = "game/json/p013_welcome.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void initPlayButton();
    void initToolbar();
    static void onToolbarClick(Node* button, QFTouchEvent* event);
};

}  // namespace glim
