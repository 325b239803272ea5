#include "framework/QFTouchEvent.h"

#include <cmath>

#include "framework/QFBase.h"

namespace glim {
namespace {

bool isDraggedOut(float along, float across, float maxAcross, float ratio, float crossLimit, float distance) {
    const bool steep = across == 0 ? along != 0 : std::abs(along / across) > ratio / crossLimit;
    return along > distance && maxAcross < crossLimit && steep;
}

}  // namespace

bool QFTouchEvent::isClick() const {
    return owner->isClick();
}

void QFTouchEvent::setIsClick(bool isClick) {
    owner->setIsClick(isClick);
}

bool QFTouchEvent::isDragOutLeft(float ratio, float crossLimit, float distance) const {
    return isDraggedOut(-offset.x, offset.y, maxOffset.y, ratio, crossLimit, distance);
}

bool QFTouchEvent::isDragOutRight(float ratio, float crossLimit, float distance) const {
    return isDraggedOut(offset.x, offset.y, maxOffset.y, ratio, crossLimit, distance);
}

bool QFTouchEvent::isDragOutLeftRight(float ratio, float crossLimit, float distance) const {
    return isDragOutLeft(ratio, crossLimit, distance) || isDragOutRight(ratio, crossLimit, distance);
}

bool QFTouchEvent::isDragOutUp(float ratio, float crossLimit, float distance) const {
    return isDraggedOut(offset.y, offset.x, maxOffset.x, ratio, crossLimit, distance);
}

bool QFTouchEvent::isDragOutDown(float ratio, float crossLimit, float distance) const {
    return isDraggedOut(-offset.y, offset.x, maxOffset.x, ratio, crossLimit, distance);
}

bool QFTouchEvent::isDragOutUpDown(float ratio, float crossLimit, float distance) const {
    return isDragOutUp(ratio, crossLimit, distance) || isDragOutDown(ratio, crossLimit, distance);
}

bool QFTouchEvent::isDragOut(float ratio, float crossLimit, float distance) const {
    return isDragOutLeftRight(ratio, crossLimit, distance) || isDragOutUpDown(ratio, crossLimit, distance);
}

}  // namespace glim
