#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p005/DessertTable.h"
#include "scenes/p005/PartySeats.h"

namespace glim {

class MenuItem;
class ScrollDoubleLayer;

/// The tea party: the child seats two guests beside the heroine, and feeds all three magic desserts.
class P005 : public SceneOf<P005, GameNumber::P005TakePhoto, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p005_takephoto.json";
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// Does away with what has been dragged out of the menu for the item.
    static void clearItemIcon(MenuItem* item, bool animated);
    /// A hand shows, again and again, the way from the menu's first item to one of the seats.
    void showFingerDragTip();

private:
    bool initDoubleScroll();
    void welcome();
    /// Once both seats are taken the menu gets out of the way by itself, but only once.
    void hideMenuSoon();

    void itemClicked(MenuItem* item);
    void itemTouchEnd(MenuItem* item);
    void sitTo(MenuItem* item, Model& guest, int seat);
    void sendBack(MenuItem* item, Model& guest);

    void showNext();
    void goToGroupPhoto();

    PartySeats m_seats{*this};
    DessertTable m_desserts{*this, m_seats, [this] { showNext(); }};
    ScrollDoubleLayer* m_menu = nullptr;
    bool m_isAutoHideScroll = true;
};

}  // namespace glim
