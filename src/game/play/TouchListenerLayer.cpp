/*
 * Builds a layer that catches touches everywhere without swallowing them, and runs the given
 * callback from its touch test, which accepts each one.
 */
#include "game/play/TouchListenerLayer.h"

namespace glim {
namespace {

struct Eavesdropper : QFLayer {
    explicit Eavesdropper(Callback onTouch) {
        catchTouchesEverywhere();
        setTouchSwallowsTouches(false);
        setOnTouchAble([onTouch = std::move(onTouch)](Node*, QFTouchEvent*) {
            onTouch();
            return true;
        });
    }
};

}  // namespace

QFLayer* createTouchListener(Callback onTouch) {
    return make<Eavesdropper>(std::move(onTouch));
}

}  // namespace glim
