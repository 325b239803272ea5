/*
 * Puts the album's icon on the map and opens the album when it is tapped. A stored flag remembers
 * the first visit: until then the icon needs a photo to appear and spins in, afterwards it is
 * there at once and breathes. A tap asks `mayLeave` first, and a refusal opens nothing.
 */
#include "game/map/AlbumIcon.h"

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "app/Loading.h"
#include "engine/actions/Actions.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/progress/HandOver.h"
#include "game/progress/Photos.h"

namespace glim::AlbumIcon {
namespace {

constexpr const char* kVisitedKey = "p012_album_clicked";
constexpr int kIconZ = 1;
constexpr float kMargin = 10;
constexpr float kLeaveSeconds = 0.5f;

void spinIn(QFSprite* icon) {
    icon->setScale(0);
    // Two full turns bring the icon back upright.
    icon->runAction(sequence(delay(1), spawn(scaleTo(0.5, 1), rotateBy(0.5, 720)),
                             call([icon] { HVActionHelper::playBreathAction(icon); })));
}

void openAlbum(Node* icon) {
    playSound("P011:011");
    HVUtils::playParticle("particles/magic003.plist", icon);
    service<Settings>().set(kVisitedKey, true);
    HVUtils::delayExecuteWithNode(icon, kLeaveSeconds, [] { Loading::gotoScene(GameNumber::P011Album); });
}

}  // namespace

QFSprite* addTo(Node& scene, LeaveRequest mayLeave) {
    const bool visited = service<Settings>().getBool(kVisitedKey);
    const bool hasPhotos = !DataManager::getPhotos(false).empty();
    QFSprite* icon = visited || hasPhotos ? QFSprite::create("game/01_common/ui/albumicon.png") : nullptr;
    if (!icon) return nullptr;

    const Vec2 half = icon->getContentSize().center();
    // An icon of 100 by 80 has its middle 60 from the right edge and 50 from the bottom.
    icon->setPosition({visibleSize().width - kMargin - half.x, kMargin + half.y});
    icon->saveCurrentProperties();
    icon->noClickMoveEffect();
    icon->setOnClick([mayLeave = std::move(mayLeave)](Node* tapped, QFTouchEvent*) {
        if (mayLeave()) openAlbum(tapped);
    });
    scene.addChild(icon, kIconZ);

    // The flag is cleared as it is read, so the sound greets new photos once; without photos it
    // stays untouched.
    if (hasPhotos && std::exchange(handOver().savedPhotos, false)) playSound("P011:007");
    if (visited) {
        HVActionHelper::playBreathAction(icon);
    } else {
        spinIn(icon);
    }
    return icon;
}

}  // namespace glim::AlbumIcon
